#pragma once

#include "game/tilemap/rules/Grid.h"
#include "game/tilemap/rules/TileState.h"

#include <optional>

namespace game {

struct CellState {
    /// Nothing in a hole, nor in a cell that screws keep from being refilled.
    std::optional<TileState> tile;
    bool isHole = false;

    bool isVacant() const { return !tile && !isHole; }
    bool isScrewed() const { return tile && tile->isScrewed(); }

    bool operator==(const CellState&) const = default;
};

/// A board without its pictures: what every rule works on. It is cheap to copy, so a move can be tried out.
using Cells = Grid<CellState>;

/// Null outside the board and where there is no tile.
inline const TileState* tileIn(const Cells& cells, Cell cell) {
    return cells.contains(cell) && cells[cell].tile ? &*cells[cell].tile : nullptr;
}

/// Where the tiles that pass a test are, in reading order.
template <class Predicate>
CellList findTiles(const Cells& cells, const Predicate& isWanted) {
    CellList found = cells.cellsByRow();
    std::erase_if(found, [&](Cell cell) { return !cells[cell].tile || !isWanted(*cells[cell].tile); });
    return found;
}

} // namespace game
