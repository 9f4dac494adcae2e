/*
 * Merges copies of the theme's piece into one picture. The constructor only measures: it turns the
 * centres into corners and derives the position and size. The first paint draws the pixels, which
 * are then kept and reused.
 */
#include "game/tilemap/BoardFrame.h"

#include "game/Skin.h"
#include "kiln/core/KlnCore.h"
#include "platform/gfx/Filters.h"

#include <cmath>

namespace game {
namespace {

constexpr double OPACITY = 0.7;
/// Room for the shadow, right and below.
constexpr double MARGIN = 8;
constexpr double GLOW_BLUR = 16;
constexpr double SHADOW_BLUR = 2;
constexpr double SHADOW_DISTANCE = 4;

} // namespace

BoardFrame::BoardFrame(const std::vector<Point>& centers)
    : _piece(themedArt("TopMask")), _glowColor(Skin::theme().topTileColor) {
    Rect extent;
    for (const Point center : centers) {
        const Point corner = _corners.emplace_back(center - _piece->rect().center());
        extent = extent.united(Matrix::translation(corner).applyToRect(_piece->rect()));
    }
    _size = {static_cast<int>(std::ceil(extent.width + scaled(MARGIN))),
             static_cast<int>(std::ceil(extent.height + scaled(MARGIN)))};
    setPosition(extent.topLeft());
    // Done after the position is set, since the corners now become offsets within the picture.
    for (Point& corner : _corners)
        corner = corner - position();
    alpha = OPACITY;
}

Rect BoardFrame::contentBounds(const Matrix& transform) const {
    return transform.applyToRect(Rect::fromSize(_size));
}

bool BoardFrame::contentCovers(Point local) const {
    return Rect::fromSize(_size).contains(local);
}

void BoardFrame::paintContent(DrawList& list, const DrawOptions& options) const {
    // The draw list gets a pointer to these pixels, so they must stay in the object after the
    // call.
    if (!_pixels)
        _pixels = draw();
    list.push_back({&*_pixels, options});
}

Bitmap BoardFrame::draw() const {
    Bitmap plate(_size.width, _size.height);
    for (const Point corner : _corners)
        plate.drawAt(*_piece, corner);
    // The filters run on the merged pieces, so the glow follows the outline of the whole plate and
    // not that of each piece.
    applyGlow(plate, {.color = _glowColor,
                      .blurX = scaled(GLOW_BLUR),
                      .blurY = scaled(GLOW_BLUR),
                      .strength = 0.1,
                      .isInner = true});
    applyGlow(plate, {.alpha = 0.5,
                      .blurX = scaled(SHADOW_BLUR),
                      .blurY = scaled(SHADOW_BLUR),
                      .strength = 0.7,
                      .distance = scaled(SHADOW_DISTANCE)});
    return plate;
}

} // namespace game
