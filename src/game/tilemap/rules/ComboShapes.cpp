/*
 * Matches three selected cells to a shape in the deck, and lists the cells that the shape's blast
 * covers. Both rest on the ARMS table: its steps from the anchor rebuild the shape's cells, and
 * also serve as the directions in which the blast runs. Lines stop at tires, while corners and
 * diagonals run to the edge.
 */
#include "game/tilemap/rules/ComboShapes.h"

#include <algorithm>

namespace game {
namespace {

using namespace toward;

/// By combo id: where the other two tiles lie, seen from the anchor.
constexpr std::array<std::array<Cell, 2>, NB_COMBOS> ARMS = {{
    {LEFT, RIGHT},
    {UP, DOWN},
    {RIGHT, UP},
    {LEFT, DOWN},
    {{{1, -1}, {2, -2}}},
    {{{1, 1}, {2, 2}}},
    {LEFT, UP},
    {RIGHT, DOWN},
}};

CellList lineToEdge(const Cells& cells, Cell from, Cell direction) {
    CellList line;
    for (Cell cell = from; cells.contains(cell); cell = cell + direction)
        line.push_back(cell);
    return line;
}

CellList joined(CellList first, const CellList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The whole diagonal through a cell, and the one just above it.
CellList diagonalBand(const Cells& cells, Cell through, Cell direction) {
    // Walks backwards to the edge to find where the diagonal begins. The cell must be on the
    // board, or there is no last element to take.
    const Cell start = lineToEdge(cells, through, Cell{} - direction).back();
    // Heading down right from (2, 2), UP and RIGHT give (2, 1) and (3, 2), both on the diagonal
    // above. The next cell, (3, 3), gives (3, 2) again, so it is listed twice.
    const Cell aside = direction.row > 0 ? RIGHT : LEFT;
    CellList band;
    for (const Cell cell : lineToEdge(cells, start, direction))
        for (const Cell covered : {cell, cell + UP, cell + aside})
            if (cells.contains(covered))
                band.push_back(covered);
    return band;
}

} // namespace

Triple ComboShape::cells() const {
    return {anchor, anchor + ARMS.at(id)[0], anchor + ARMS.at(id)[1]};
}

std::optional<ComboShape> recogniseShape(const Triple& triple, const DeckSlots& deck) {
    for (const int id : deck) {
        if (id < 0 || id >= NB_COMBOS)
            continue;
        // The cells come in the order selected, so each is tried as the anchor and the comparison
        // ignores order.
        for (const Cell anchor : triple)
            if (const ComboShape shape{static_cast<ComboId>(id), anchor};
                std::ranges::is_permutation(shape.cells(), triple))
                return shape;
    }
    return std::nullopt;
}

CellList clearedCells(const Cells& cells, const ComboShape& shape) {
    const auto [first, second] = ARMS.at(shape.id);
    switch (shape.id) {
    case CB_HORIZONTAL:
    case CB_VERTICAL:
        // Both halves start at the anchor, which is therefore listed twice unless it has tires
        // itself.
        return joined(lineUpToTires(cells, shape.anchor, first), lineUpToTires(cells, shape.anchor, second));
    case CB_DIAG_UP_RIGHT:
    case CB_DIAG_DOWN_RIGHT:
        return diagonalBand(cells, shape.anchor, first);
    default:
        // The second arm starts one step on, so the bend is listed once.
        return joined(lineToEdge(cells, shape.anchor, first), lineToEdge(cells, shape.anchor + second, second));
    }
}

CellList lineUpToTires(const Cells& cells, Cell from, Cell direction) {
    CellList line = lineToEdge(cells, from, direction);
    const auto hasTires = [&](Cell cell) { return cells[cell].tile && cells[cell].tile->nbTires > 0; };
    // Cuts off the tile with tires and all beyond it. From column 1 with tires in column 4,
    // columns 1 to 3 remain; tires on the starting cell leave nothing.
    line.erase(std::ranges::find_if(line, hasTires), line.end());
    return line;
}

} // namespace game
