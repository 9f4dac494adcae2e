/*
 * Paints a dark bitmap over an area and erases the shapes of masks from it. Holes are placed in
 * the veil's parent space and shifted by the area's corner into the bitmap's pixels.
 */
#include "game/hud/lessons/Veil.h"

#include "kiln/utils/KlnSwf.h"

#include <cmath>

namespace game {
namespace {

constexpr Argb SHADE = 0x80000000;

} // namespace

Hole::Hole(std::string_view maskSymbol, double scale)
    : mask(KlnSwf::getBmpAtFrame(maskSymbol, 1, {.scale = scale})), area(mask->rect()) {}

Hole Hole::at(Point topLeft) const {
    // Whole pixels, so that the mask lands on the veil's grid.
    Hole moved = *this;
    moved.area.x = std::round(topLeft.x);
    moved.area.y = std::round(topLeft.y);
    return moved;
}

Hole Hole::around(Point center) const {
    // A mask of 40 by 20 around (100, 50) gets its top left at (80, 40).
    return at(center - mask->rect().center());
}

Veil::Veil(const Rect& area) : _area(area.roundedOut()) {
    _picture->setPosition(_area.topLeft());
    setInteractive(false);
}

void Veil::uncover(const std::vector<Hole>& holes, const Rect& band) {
    // A new bitmap each time, so no earlier hole remains.
    Bitmap pixels(static_cast<int>(_area.width), static_cast<int>(_area.height), SHADE);
    pixels.fill(Matrix::translation(_area.topLeft() * -1).applyToRect(band), 0);
    for (const Hole& hole : holes)
        pixels.drawAt(*hole.mask, hole.area.topLeft() - _area.topLeft(), Blend::Erase);
    _picture->bitmap = share(std::move(pixels));
}

bool Veil::isOpenAt(Point positionOnStage) const {
    const Point pixel = _picture->stageToLocal(positionOnStage);
    // Only a fully erased pixel equals zero; a half erased one still holds some alpha.
    return _picture->bitmap->pixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) == 0;
}

} // namespace game
