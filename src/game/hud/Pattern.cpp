/*
 * Draws a grid of small tiles and keeps a mark for each cell, along with the board tile lit by it.
 * check and uncheck change a cell's look and hand its former tile to releaseTile, which restores
 * the tile's colour unless another cell still lights it. getBmp draws the same grid into a
 * temporary container, so marks don't show there.
 */
#include "game/hud/Pattern.h"

#include "game/Assets.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/text/TextRendering.h"
#include "platform/time/Tween.h"

#include <cmath>

namespace game {
namespace {

constexpr double CELL_GAP = 1;
constexpr double MARK_SECONDS = 0.25;
constexpr double MARK_SCALE = 1.25;
constexpr double GLARE = 0.25 * 255;
constexpr ColorTransform LIT = {.redOffset = GLARE, .greenOffset = GLARE, .blueOffset = GLARE};

BitmapPtr miniTileArt(int cellValue, double scale) {
    return KlnSwf::getBmpAtFrame(player().isColorBlind ? "MiniTileDalto" : "MiniTile", cellValue + 1, {.scale = scale});
}

} // namespace

// addCells reads _pattern, which must therefore stay declared before _cells.
Pattern::Pattern(Grid<int> pattern) : _pattern(std::move(pattern)), _cells(addCells(*this, 1)) {}

void Pattern::check(int col, int row, bool playSound, Node* refTile) {
    MiniCell& cell = _cells[{col, row}];
    if (!cell.isChecked) {
        cell.isChecked = true;
        // Scaling works from the picture's origin, so the picture moves back by a quarter of its
        // centre to grow in place: a centre at 8 calls for a shift of 2.
        const Point growth = cell.picture->localBounds().center() * (MARK_SCALE - 1);
        tween(*cell.picture, MARK_SECONDS).colorTo(LIT).scaleTo(MARK_SCALE).moveTo(cell.home - growth);
        if (playSound)
            game::playSound("sndGSStar");
    }
    // Runs for a cell that is marked already too, as a different tile may stand on it now. The old
    // one is let go before the new one is lit.
    releaseTile(cell);
    if (refTile) {
        cell.tile.emplace(*refTile);
        refTile->colorTransform = LIT;
    }
}

void Pattern::uncheck(int col, int row) {
    MiniCell& cell = _cells[{col, row}];
    cell.isChecked = false;
    // A marking tween still under way would otherwise overwrite the values reset below.
    stopTweens(*cell.picture);
    cell.picture->colorTransform = {};
    cell.picture->setScale(1);
    cell.picture->setPosition(cell.home);
    releaseTile(cell);
}

void Pattern::updateDalto() {
    for (const Cell cell : _cells.cellsByRow())
        _cells[cell].picture->bitmap = miniTileArt(_pattern[cell], 1);
}

BitmapPtr Pattern::getBmp(double scale) const {
    Container miniature;
    addCells(miniature, scale);
    Bitmap picture = blankBitmap(miniature.width(), miniature.height());
    miniature.drawInto(picture);
    return share(std::move(picture));
}

Grid<Pattern::MiniCell> Pattern::addCells(Container& parent, double scale) const {
    // Rounded to whole pixels and at least 1, so the tiles never touch at small scales.
    const double gap = std::max(std::round(scaled(CELL_GAP * scale)), 1.0);
    Grid<MiniCell> cells(_pattern.nbCols(), _pattern.nbRows());
    for (const Cell cell : _pattern.cellsByColumn()) {
        const auto picture = parent.add<Picture>(miniTileArt(_pattern[cell], scale));
        picture->name = "cell" + std::to_string(cell.col) + "_" + std::to_string(cell.row);
        picture->setPosition({cell.col * (picture->width() + gap), cell.row * (picture->height() + gap)});
        cells[cell] = {.picture = picture, .home = picture->position()};
    }
    return cells;
}

void Pattern::releaseTile(MiniCell& cell) {
    // The tile is fetched before the reset, and isLit runs after it, so that this cell no longer
    // counts as lighting the tile.
    Node* tile = cell.litTile();
    cell.tile.reset();
    // It may have fallen onto another matched cell.
    if (tile && !isLit(*tile))
        tile->colorTransform = {};
}

bool Pattern::isLit(const Node& tile) const {
    return std::ranges::any_of(_cells.cellsByRow(), [&](Cell cell) { return _cells[cell].litTile() == &tile; });
}

} // namespace game
