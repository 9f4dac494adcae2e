/*
 * Finds the places of a shape by trying it from each cell of the board and comparing tile types
 * with the one in the first cell.
 */
#include "game/tilemap/rules/Alignments.h"

#include <algorithm>

namespace game {
namespace {

bool isAligned(const Cells& cells, Cell first, std::span<const Cell> shape) {
    const TileState* model = tileIn(cells, first);
    // The first tile's own lock is tested only through the step {0, 0}, so a shape has to include
    // it.
    return model && std::ranges::all_of(shape, [&](Cell offset) {
               const TileState* tile = tileIn(cells, first + offset);
               return tile && !tile->isLocked() && tile->type == model->type;
           });
}

CellList placed(std::span<const Cell> shape, Cell first) {
    CellList group;
    for (const Cell offset : shape)
        group.push_back(first + offset);
    return group;
}

} // namespace

Groups getAlignedTileType(const Cells& cells, std::span<const Cell> shape) {
    Groups groups;
    // A one-coloured block three wide and two high gives two squares, which share the middle
    // column.
    for (int row = cells.nbRows() - 1; row >= 0; --row)
        for (int col = 0; col < cells.nbCols(); ++col)
            if (isAligned(cells, {col, row}, shape))
                groups.push_back(placed(shape, {col, row}));
    return groups;
}

} // namespace game
