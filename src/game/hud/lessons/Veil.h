#pragma once

#include "game/Game.h"
#include "platform/scene/Container.h"
#include "platform/scene/Picture.h"

#include <string_view>

namespace game {

/// An opening in a veil, in the shape of a mask's opaque pixels.
struct Hole {
    explicit Hole(std::string_view maskSymbol, double scale = 1);

    /// Moved so that its top left, or its middle, lies there.
    Hole at(Point topLeft) const;
    Hole around(Point center) const;

    BitmapPtr mask;
    Rect area;
};

/// Darkens all but what a lesson points at. Made interactive, it takes every press, in its openings too.
class Veil : public Container {
public:
    explicit Veil(const Rect& area);

    /// Dark again, but for these holes and for a band that it leaves as it is.
    void uncover(const std::vector<Hole>& holes, const Rect& band = {});
    /// The soft rim of a hole is not part of it.
    bool isOpenAt(Point positionOnStage) const;

private:
    Rect _area;
    std::shared_ptr<Picture> _picture = add<Picture>();
};

} // namespace game
