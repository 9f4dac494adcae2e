#pragma once

#include "game/Game.h"

#include <string_view>
#include <vector>

namespace game {

/// One code for each cell of a board, as `grid[col][row]` with row 0 at the top. Empty when there is no such grid.
using CodeGrid = std::vector<std::vector<int>>;

struct GridSize {
    int nbCols = 0;
    int nbRows = 0;

    bool operator==(const GridSize&) const = default;
};

/// Reads rows from the top down, with "_" between rows and "," between cells. "0" and "" are no grid.
/// Throws std::invalid_argument for a cell that is no whole number and for rows of unequal length.
CodeGrid parseGrid(std::string_view text);

GridSize sizeOf(const CodeGrid& grid);

} // namespace game
