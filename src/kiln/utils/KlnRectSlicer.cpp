/*
 * Repaints one shape with the outcome of a slicing. Each redraw calculates afresh from the room
 * and the holes, clears the shape and paints the enabled layers from the room's outline up to the
 * points, so that later layers cover earlier ones. The fills of rectangles and holes are half
 * transparent, which keeps what lies beneath them visible.
 */
#include "kiln/utils/KlnRectSlicer.h"

#include "platform/core/Log.h"

#include <array>
#include <span>

namespace kiln {
namespace {

constexpr std::array<Rgb, 11> DEFAULT_PALETTE = {0xFFAAAA, 0x77FF77, 0xAAAAFF, 0xFFFF44, 0xFF44FF, 0xAAFFFF,
                                                 0x444444, 0xFFAA55, 0xAAFF55, 0x55AAFF, 0x55FFAA};
constexpr Rgb OUTLINE_COLOR = 0x000000;
constexpr Rgb HOLE_COLOR = 0x0000AA;
constexpr Rgb POINT_COLOR = 0xFF0000;
constexpr double FILL_ALPHA = 0.5;
constexpr double LINE_ALPHA = 0.2;

// In pixels.
constexpr double ROOM_OUTLINE = 3;
constexpr double HOLE_OUTLINE = 2;
constexpr double POINT_RADIUS = 3;

void trace(const char* what, const Rect& rect) {
    log::debug(what, " ", rect.x, " ", rect.y, " ", rect.width, " ", rect.height);
}

void fillRects(Shape& drawing, const std::vector<Rect>& rects, std::span<const Rgb> palette) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // The palette starts over when it runs out: with 11 colours, the rectangle at index 11
        // gets colour 0 again. It must not be empty, as the remainder would divide by zero.
        drawing.fillRect(rects[i], withAlpha(palette[i % palette.size()], FILL_ALPHA));
        trace("drawRect", rects[i]);
    }
}

} // namespace

void KlnRectSlicer::redraw(const SlicerDrawOptions& options) {
    // Has to run before the holes are painted: the calculation cuts them to whole pixels in place,
    // so those drawn below are the ones it worked with.
    const CalculationData data = calculate();
    _drawing->clear();
    if (options.drawRoomBounds) {
        _drawing->strokeRect(_room, ROOM_OUTLINE, withAlpha(OUTLINE_COLOR));
        trace("drawRoomBounds", _room);
    }
    if (options.drawGeneratedRects)
        fillRects(*_drawing, data.outputRects,
                  options.colors.empty() ? std::span<const Rgb>(DEFAULT_PALETTE) : options.colors);
    if (options.drawHorizontalLines)
        for (const double y : data.lines)
            _drawing->drawLine({_room.x, y}, {_room.right(), y}, 1, withAlpha(OUTLINE_COLOR, LINE_ALPHA));
    if (options.drawSourceRects) {
        for (const Rect& hole : _holes) {
            _drawing->fillRect(hole, withAlpha(HOLE_COLOR, FILL_ALPHA));
            _drawing->strokeRect(hole, HOLE_OUTLINE, withAlpha(OUTLINE_COLOR));
        }
    }
    if (options.drawPoints)
        for (const Point point : data.points)
            _drawing->fillCircle(point, POINT_RADIUS, withAlpha(POINT_COLOR));
}

void KlnRectSlicer::dispose() {
    _room = {};
    _holes.clear();
}

} // namespace kiln
