#pragma once

#include "game/hud/deckEditor/ComboButtons.h"
#include "game/meta/Player.h"

namespace game {

/// The slots that the player has opened, centred on x 0. It starts from the profile's deck and never writes to it.
class DeckRow : public Container {
public:
    enum class Mode {
        /// Only for show.
        Inert,
        Active,
        /// The slots wobble, waiting for one to be chosen.
        Choosing
    };

    /// The top of the slots is in reference units. They start inert.
    explicit DeckRow(double top);
    /// That many slots, open or not, `gutter` units apart.
    DeckRow(double top, int nbSlots, double gutter);

    /// With the slot's number.
    Signal<int> slotTapped;

    double top() const { return _top; }
    /// None until the player has a third combo.
    int nbSlots() const { return static_cast<int>(_deckBtns.size()); }
    SlotButton& slot(int position) const { return *_deckBtns.at(position); }

    /// What the slots hold now, shown or not.
    const DeckSlots& deck() const { return _deck; }
    void setDeck(const DeckSlots& deck);
    void setMode(Mode mode);

private:
    void buildSlot(int position);

    double _top;
    double _gutter;
    DeckSlots _deck;
    Mode _mode = Mode::Inert;
    std::vector<std::shared_ptr<SlotButton>> _deckBtns;
};

} // namespace game
