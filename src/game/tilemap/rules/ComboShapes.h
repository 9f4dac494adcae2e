#pragma once

#include "game/tilemap/rules/Cells.h"

namespace game {

/// The ids by which the deck, the prices, the art and the level table know the shapes. The four corners are named by
/// where their arms point.
enum ComboId : int {
    CB_HORIZONTAL,
    CB_VERTICAL,
    CB_L_UP_RIGHT,
    CB_L_DOWN_LEFT,
    CB_DIAG_UP_RIGHT,
    CB_DIAG_DOWN_RIGHT,
    CB_L_UP_LEFT,
    CB_DOWN_RIGHT,
};

constexpr int NB_COMBOS = 8;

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
