/*
 * Sizes a picture for a grid of square cells and draws bitmaps centred on them.
 */
#include "TileGrid.h"

using namespace platform;

namespace sheets {
namespace {

constexpr double PITCH = 70;
constexpr double MARGIN = 12;

int lengthOf(int nbCells, double scale) {
    return static_cast<int>((nbCells * PITCH + 2 * MARGIN) * scale);
}

} // namespace

// _scale is declared before _picture and must stay so, since the picture's size is computed from
// it.
TileGrid::TileGrid(const Studio& studio, int nbColumns, int nbRows, Argb ground)
    : _scale(studio.scale()), _picture(lengthOf(nbColumns, _scale), lengthOf(nbRows, _scale), ground) {}

void TileGrid::put(const Bitmap& picture, int column, int row) {
    // Only the cell's centre is scaled, to 47 for column 0 at scale 1; the bitmap is taken at its
    // own size.
    const Point center = Point{MARGIN + (column + 0.5) * PITCH, MARGIN + (row + 0.5) * PITCH} * _scale;
    _picture.drawAt(picture, center - picture.rect().center());
}

} // namespace sheets
