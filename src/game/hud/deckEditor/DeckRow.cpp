/*
 * Keeps one button per open slot in step with a deck that is handed in. setDeck rebuilds the
 * buttons whose combo has changed and then applies the current mode again; a click on a button
 * comes out as slotTapped with its position.
 */
#include "game/hud/deckEditor/DeckRow.h"

#include "game/Registry.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"

#include <algorithm>

namespace game {
namespace {

/// Open from the start; the combo of that number brings the next slot.
constexpr int NB_FIRST_SLOTS = 2;

// Counts the first two slots even when empty, and a later one only if it holds a combo. A deck of
// four with one NO_COMBO in its last two places gives 4 - 1 = 3.
int nbOpenSlots(const Player& player) {
    if (!player.hasCombo[NB_FIRST_SLOTS])
        return 0;
    const DeckSlots& deck = player.selectedCombo;
    return static_cast<int>(std::ssize(deck) - std::count(deck.begin() + NB_FIRST_SLOTS, deck.end(), NO_COMBO));
}

} // namespace

DeckRow::DeckRow(double top) : DeckRow(top, nbOpenSlots(player()), DECK_H_GUTTER) {}

DeckRow::DeckRow(double top, int nbSlots, double gutter)
    : _top(top), _gutter(gutter), _deck(player().selectedCombo), _deckBtns(nbSlots) {
    setDeck(player().selectedCombo);
}

void DeckRow::setDeck(const DeckSlots& deck) {
    _deck = deck;
    for (int position = 0; position < nbSlots(); ++position)
        if (!_deckBtns[position] || slot(position).combo() != deck[position])
            buildSlot(position);
    // A slot that was just built knows nothing of the mode, so it is set again on all of them.
    setMode(_mode);
}

void DeckRow::setMode(Mode mode) {
    _mode = mode;
    for (const auto& button : _deckBtns) {
        button->setEnabled(mode != Mode::Inert);
        button->setWobbling(mode == Mode::Choosing);
    }
}

void DeckRow::buildSlot(int position) {
    auto& button = _deckBtns[position];
    discard(button);
    button = std::make_shared<SlotButton>(_deck[position]);
    addChildAt(button, position);
    // The button's y is its middle, hence the half height that brings its top edge to _top.
    button->setPosition({centerInRow(*button, position, nbSlots(), _gutter), scaled(_top) + button->height() / 2});
    button->on(EventType::Click, *this, [this, position] { slotTapped.emit(position); });
}

} // namespace game
