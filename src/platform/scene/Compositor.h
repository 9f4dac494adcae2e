#pragma once

#include "platform/scene/Node.h"

#include <initializer_list>

namespace platform {

/// Keeps a picture of the scene up to date. It compares each frame's draws with the last one's and repaints only where
/// they differ, so nodes need not report their changes.
class Compositor {
public:
    explicit Compositor(Size size);

    /// Takes the layers back to front and returns the area repainted: empty when nothing changed.
    Rect update(std::initializer_list<const Node*> layers);

    const Bitmap& frame() const { return _frame; }

private:
    /// All that decides the pixels of one draw.
    struct Stamp {
        std::uint64_t revision;
        Size size;
        DrawOptions options;

        bool operator==(const Stamp&) const = default;
    };

    Rect changedArea() const;
    void repaint(const Rect& area);

    Bitmap _frame;
    bool _isBlank = true;
    DrawList _list;
    std::vector<Stamp> _stamps;
    std::vector<Stamp> _previousStamps;
};

} // namespace platform
