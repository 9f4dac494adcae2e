/*
 * Lets tiles drop within a column and plans the new ones that fill it from above. Screwed tiles
 * bound each segment, and settling rewrites the cells while it records the moves. Planning a
 * refill changes nothing, and expects columns that have already settled.
 */
#include "game/tilemap/rules/Gravity.h"

#include <utility>

namespace game {
namespace {

/// The last row of the segment that starts at `top`; above it if that cell is screwed itself.
int segmentBottom(const Cells& cells, Cell top) {
    Cell cell = top;
    while (cells.contains(cell) && !cells[cell].isScrewed())
        ++cell.row;
    return cell.row - 1;
}

Cell lowestVacancy(const Cells& cells, Cell from, int bottom) {
    Cell cell = {from.col, bottom};
    // Stops at the starting cell when nothing below it is vacant, which tells the caller that the
    // tile stays.
    while (cell != from && !cells[cell].isVacant())
        --cell.row;
    return cell;
}

} // namespace

int segmentTop(const Cells& cells, Cell cell) {
    while (cell.row > 0 && !cells[cell + toward::UP].isScrewed())
        --cell.row;
    return cell.row;
}

std::vector<Fall> affectAbove(Cells& cells, Cell cell) {
    const int top = segmentTop(cells, cell);
    const int bottom = segmentBottom(cells, {cell.col, top});
    std::vector<Fall> falls;
    // Going upwards lets each tile land on those already settled: with tiles in rows 0 and 1 above
    // two vacancies, 1 goes to 3, then 0 to 2.
    for (Cell from = {cell.col, bottom}; from.row >= top; --from.row) {
        const Cell to = lowestVacancy(cells, from, bottom);
        if (cells[from].tile && to != from) {
            cells[to].tile = std::exchange(cells[from].tile, std::nullopt);
            falls.push_back({from, to});
        }
    }
    return falls;
}

std::vector<Refill> planRefill(const Cells& cells, int startCol) {
    std::vector<Refill> refills;
    for (int i = 0; i < cells.nbCols(); ++i) {
        const int col = (startCol + i) % cells.nbCols();
        int height = 0;
        for (Cell cell = {col, segmentBottom(cells, {col, 0})}; cell.row >= 0; --cell.row) {
            // Holes add height but get no tile. With row 2 a hole between vacant rows 1 and 3, the
            // heights are 3 and 1, so both tiles fall equally far.
            if (!cells[cell].tile)
                ++height;
            if (cells[cell].isVacant())
                refills.push_back({cell, height});
        }
    }
    return refills;
}

} // namespace game
