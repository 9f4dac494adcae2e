#pragma once

#include <array>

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
/// An empty slot of the deck, or no combo at all.
constexpr int NO_COMBO = -1;

constexpr int DECK_SIZE = 4;
/// The combo id in each slot of the deck.
using DeckSlots = std::array<int, DECK_SIZE>;
/// The combos below this one fit the deck together; from this one on, the player owns more than it holds.
constexpr int FIRST_SPARE_COMBO = DECK_SIZE;

} // namespace game
