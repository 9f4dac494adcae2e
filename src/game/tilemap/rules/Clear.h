#pragma once

#include "game/tilemap/rules/Cells.h"

namespace game {

enum class ClearKind {
    Plain,
    /// A plain clear that no lock, screw or combo requirement resists.
    Erase,
    Combo,
    Square,
};

/// One removal, worked out before anything moves.
struct Clear {
    ClearKind kind = ClearKind::Plain;
    /// Of a combo.
    int comboId = NO_COMBO;
    /// Of the flashes under the tiles.
    int color = 0;
    /// The tiles that it hits, each once. All of them count and score, even those that stay.
    CellList tiles;
    /// The cells that shake the rest of the board.
    CellList blast;
    /// The square that set it off.
    CellList origin;

    bool isBlast() const { return kind == ClearKind::Combo || kind == ClearKind::Square; }
    bool hits(Cell cell) const;
    /// Whether a tile that is hit leaves the board.
    bool removes(const TileState& tile) const;
    int points() const;
};

/// A combo that hits every tile under its blast.
Clear comboClear(const Cells& cells, int comboId, int color, CellList blast);
/// The Line booster: the touched tile's row, from the left edge.
Clear rowClear(const Cells& cells, Cell touched);

} // namespace game
