#pragma once

#include "game/tilemap/rules/Cells.h"
#include "platform/core/Random.h"

namespace game {

/// How a board starts. Each grid is either empty, for none, or at least as large as the board.
struct BoardSetup {
    int nbRows = 6;
    int nbCols = 6;
    /// Random colours are those below this.
    int nbColors = NB_COLORS;
    /// Cell codes. Only a board that has them gets a frame.
    Grid<int> specialGrid;
    /// A colour here fixes that of the starting tile, unless its cell code does; any other value leaves it random.
    Grid<int> mapColorsGrid;
    /// The same, and it wins over `mapColorsGrid`.
    Grid<int> forcedColors;
    /// The colour that must come to stand in each cell; any other value asks for nothing.
    Grid<int> patternGrid;
    /// The tiles drop into place.
    bool fallOnStartUp = false;
};

/// The starting tiles, drawn again while they hold a square. A square that the draw cannot avoid is left in. Throws
/// std::invalid_argument for a set-up that contradicts itself.
Cells drawStartingTiles(const BoardSetup& setup, Random& random);

} // namespace game
