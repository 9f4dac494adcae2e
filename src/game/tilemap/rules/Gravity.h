#pragma once

#include "game/tilemap/rules/Cells.h"

// Screwed tiles cut a column into segments that settle apart. Holes are jumped over and never filled.
namespace game {

struct Fall {
    Cell from;
    Cell to;
};

struct Refill {
    Cell cell;
    /// Where the new tile starts, in cells above the board's top edge: a column's new tiles fall as one block.
    int height;
};

/// The first row of the segment that holds a cell.
int segmentTop(const Cells& cells, Cell cell);

/// Settles the segment that holds a cell. The falls are given lowest first, so they can be replayed in that order.
std::vector<Fall> affectAbove(Cells& cells, Cell cell);

/// The vacant cells above each column's first screwed tile, from the bottom up. Columns follow from `startCol`
/// rightwards and wrap around.
std::vector<Refill> planRefill(const Cells& cells, int startCol);

} // namespace game
