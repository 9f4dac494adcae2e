#pragma once

#include "game/tilemap/rules/Clear.h"
#include "game/tilemap/rules/ComboShapes.h"

namespace game {

/// What three tiles of one colour would do.
struct Move {
    /// Nothing for a plain move.
    std::optional<ComboShape> shape;
    /// One of the three asks for a combo that they do not make.
    bool isRefused = false;
    Clear clear;
};

/// Each of the three cells must hold a tile.
Move planMove(const Cells& cells, const Triple& triple, const DeckSlots& deck);

} // namespace game
