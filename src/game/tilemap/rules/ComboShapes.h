#pragma once

#include "game/tilemap/rules/Cells.h"
#include "game/tilemap/rules/ComboIds.h"

#include <optional>

namespace game {

/// The three cells of a move, in the order selected.
using Triple = std::array<Cell, 3>;

struct ComboShape {
    ComboId id;
    /// The middle of a line, the bend of a corner, the left end of a diagonal.
    Cell anchor;

    Triple cells() const;
};

/// The shape that three cells form, if the deck holds it.
std::optional<ComboShape> recogniseShape(const Triple& triple, const DeckSlots& deck);

/// The cells that a shape's blast covers, with or without a tile. One that the blast crosses twice is listed twice, and
/// so pushes twice as hard on the tiles around.
CellList clearedCells(const Cells& cells, const ComboShape& shape);

/// From a cell towards the board's edge, stopping short of the first tile with tires.
CellList lineUpToTires(const Cells& cells, Cell from, Cell direction);

} // namespace game
