/*
 * Flattens the scene into a draw list, finds where it differs from the last one and redraws only
 * that part of the kept frame. update() reduces the list to stamps, which outlive the frame, and
 * changedArea() compares them with the previous ones. repaint() then works from the list itself.
 */
#include "platform/scene/Compositor.h"

#include "platform/gfx/Bands.h"
#include "platform/gfx/Blit.h"

#include <utility>

namespace platform {
namespace {

constexpr Pixel BACKGROUND = 0xFFFFFFFF;
/// From this many pixels drawn, sharing the work among the cores saves more than it costs.
constexpr double HEAVY_FRAME_PIXELS = 5e6;
constexpr int BAND_HEIGHT = 128;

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

    // The first update covers the whole frame, because an empty scene has no changed draws and
    // would leave the background unpainted.
    const Rect area = std::exchange(_isBlank, false) ? _frame.rect() : _frame.rect().intersected(changedArea());
    if (!area.isEmpty())
        repaint(area);
    return area;
}

Rect Compositor::changedArea() const {
    std::span<const Stamp> before = _previousStamps;
    std::span<const Stamp> after = _stamps;
    // Trimming the common end lets draws match again after an insertion: A B C against A X B C
    // leaves A against A X, so only X counts.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    // Draws that are equal at the same depth keep their order, so they alone cannot have changed a pixel.
    Rect area;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        // The old footprint has to be cleared and the new one drawn.
        for (const auto stamps : {before, after})
            if (i < stamps.size())
                area = area.united(blit::footprint(stamps[i].size, stamps[i].options));
    }
    return area;
}

void Compositor::repaint(const Rect& area) {
    std::vector<Rect> footprints;
    footprints.reserve(_list.size());
    double nbPixels = 0;
    for (const auto& [bitmap, options] : _list) {
        const Rect& drawn = footprints.emplace_back(area.intersected(blit::footprint(bitmap->size(), options)));
        // Overlapping draws add up: ten of a million pixels each make 1e7, enough for bands.
        nbPixels += drawn.width * drawn.height;
    }

    const blit::Canvas canvas(_frame);
    // Each band starts from its own background, so none depends on another.
    const auto paint = [&](const Rect& band) {
        blit::fill(canvas, band, BACKGROUND);
        for (std::size_t i = 0; i < _list.size(); ++i) {
            const Rect visible = band.intersected(footprints[i]);
            if (visible.isEmpty())
                continue;
            DrawOptions options = _list[i].options;
            // This replaces the draw's own clip, so the footprint must already lie within it.
            options.clip = visible;
            blit::draw(canvas, *_list[i].bitmap, options);
        }
    };
    if (nbPixels < HEAVY_FRAME_PIXELS)
        paint(area);
    else
        forEachBand(area, BAND_HEIGHT, paint);
}

} // namespace platform
