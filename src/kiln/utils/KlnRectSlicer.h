#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "kiln/utils/RectSlicing.h"
#include "platform/scene/Container.h"
#include "platform/scene/Shape.h"

namespace kiln {

struct SlicerDrawOptions {
    /// For the rectangles, in turn. Empty for a default palette.
    std::vector<Rgb> colors;
    bool drawRoomBounds = false;
    bool drawGeneratedRects = true;
    bool drawHorizontalLines = false;
    bool drawSourceRects = false;
    bool drawPoints = false;
};

/// Draws rectangles over a room, less a few holes. All that it draws takes the pointer, so with an alpha of 0 it is an
/// unseen shield that leaves only the holes clickable.
class KlnRectSlicer : public Container, public IDisposable {
public:
    void setRoomRect(const Rect& roomRect) { _room = roomRect; }
    /// The holes. A calculation cuts them to whole pixels.
    void setSourceRects(std::vector<Rect> sourceRects) { _holes = std::move(sourceRects); }
    const std::vector<Rect>& sourceRects() const { return _holes; }

    CalculationData calculate(const SlicingOptions& options = {}) { return sliceFreeArea(_room, _holes, options); }
    void redraw(const SlicerDrawOptions& options = {});

    /// Forgets the room and the holes. The drawing stays.
    void dispose() override;

private:
    Rect _room;
    std::vector<Rect> _holes;
    std::shared_ptr<Shape> _drawing = add<Shape>();
};

} // namespace kiln
