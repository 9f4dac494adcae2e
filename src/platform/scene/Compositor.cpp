#include "platform/scene/Compositor.h"

#include "platform/gfx/Blit.h"

#include <utility>

namespace platform {
namespace {

constexpr Argb BACKGROUND = 0xFFFFFFFF;

} // namespace

Compositor::Compositor(Size size) : _frame(size.width, size.height) {}

Rect Compositor::update(std::initializer_list<const Node*> layers) {
    _list.clear();
    for (const Node* layer : layers)
        layer->paint(_list, {});

    _previousStamps.swap(_stamps);
    _stamps.clear();
    for (const auto& [bitmap, options] : _list)
        _stamps.push_back({bitmap->revision(), bitmap->size(), options});

    const Rect area = std::exchange(_isBlank, false) ? _frame.rect() : _frame.rect().intersected(changedArea());
    if (!area.isEmpty())
        repaint(area);
    return area;
}

Rect Compositor::changedArea() const {
    std::span<const Stamp> before = _previousStamps;
    std::span<const Stamp> after = _stamps;
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    // Draws that are equal at the same depth keep their order, so they alone cannot have changed a pixel.
    Rect area;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        for (const auto stamps : {before, after})
            if (i < stamps.size())
                area = area.united(blit::footprint(stamps[i].size, stamps[i].options));
    }
    return area;
}

void Compositor::repaint(const Rect& area) {
    _frame.fill(area, BACKGROUND);
    for (auto& [bitmap, options] : _list) {
        options.clip = options.clip ? options.clip->intersected(area) : area;
        _frame.draw(*bitmap, options);
    }
}

} // namespace platform
