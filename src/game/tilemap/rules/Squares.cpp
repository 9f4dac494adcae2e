/*
 * Builds the clear that squares of one or more colours cause, and uses it to tell which squares
 * fire. Each candidate gets a trial clear of its own, and fires if that would change at least one
 * of its tiles.
 */
#include "game/tilemap/rules/Squares.h"

#include "game/tilemap/rules/Impact.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

bool isChangedBy(const Clear& clear, Cell cell, const TileState& tile) {
    // A screwed tile changes by losing a screw, for which a blast beside it is enough. Other tiles
    // must be hit and be of a kind that this clear removes.
    if (tile.isScrewed())
        return clear.hits(cell) || impactOn(cell, clear.blast).isNextToBlast;
    return clear.hits(cell) && clear.removes(tile);
}

} // namespace

Groups findFiringSquares(const Cells& cells) {
    Groups squares = getAlignedTileType(cells, SQUARE);
    std::erase_if(squares, [&](const CellList& square) {
        const Clear clear = squareClear(cells, {square});
        return std::ranges::none_of(square, [&](Cell cell) { return isChangedBy(clear, cell, *cells[cell].tile); });
    });
    return squares;
}

std::vector<int> colorsOf(const Cells& cells, const Groups& squares) {
    std::vector<int> colors;
    for (const CellList& square : squares)
        colors.push_back(cells[square.at(0)].tile.value().type);
    // Two squares of colour 3 and one of colour 1 give 3, 1.
    KlnU::removeDuplicate(colors);
    return colors;
}

Clear squareClear(const Cells& cells, const Groups& squares) {
    const std::vector<int> colors = colorsOf(cells, squares);
    // Throws if there are no squares.
    Clear clear{.kind = ClearKind::Square, .color = colors.at(0)};
    // A lone touched tile is shorter than SQUARE, so its clear keeps the default origin.
    if (squares.front().size() == SQUARE.size())
        clear.origin = squares.front();
    clear.blast = findTiles(
        cells, [&](const TileState& tile) { return tile.isFree() && std::ranges::count(colors, tile.type) > 0; });

    const auto isAnyComb = [&](Cell cell) { return cells[cell].tile.value().isAnyComb; };
    // The blast keeps the any-combo tiles, but the removal list drops them here and takes back
    // below those that lie in a square.
    std::ranges::remove_copy_if(clear.blast, std::back_inserter(clear.tiles), isAnyComb);
    for (const CellList& square : squares)
        std::ranges::copy_if(square, std::back_inserter(clear.tiles), isAnyComb);
    // Squares may overlap, and an any-combo tile in two of them was added twice.
    KlnU::removeDuplicate(clear.tiles);
    return clear;
}

} // namespace game
