#pragma once

#include "game/hud/deckEditor/DeckRow.h"
#include "game/screens/comboPages/ShopPage.h"

namespace game {

/// The catalogue of combos under the deck: it presents them, sells them and equips them. To equip one, the player
/// chooses it and then one of the slots, which wobble meanwhile. It is not among the pages that a shop starts with.
class PageCombos : public ShopPage {
public:
    /// The lesson points at a price, so it is left out for a player who has that combo already.
    explicit PageCombos(ComboScreen& comboScreen, bool launchTutoFirstBuy = false);

private:
    /// One combo's place in the catalogue.
    struct Entry {
        ButtonPtr picture;
        /// Its price, "Equip" or "Equipped".
        ButtonPtr action;
    };

    void addBand();
    /// Builds the entry anew, as the profile and the choice now have it.
    void showEntry(int combo);
    ButtonPtr makeActionButton(int combo) const;
    void onActionTapped(int combo);

    /// NO_COMBO ends the choice.
    void choose(int combo);
    void onSlotTapped(int position);
    void placeChosenCombo(int position);
    void saveComboSelection();

    void present(int combo);
    void offer(int combo);
    void buy(int combo);
    void burstFrom(KlnButton& picture);

    void teachBuying();
    void teachEquipping();

    std::shared_ptr<DeckRow> _deckRow;
    /// By combo id.
    std::vector<Entry> _entries;
    int _chosenCombo = NO_COMBO;
};

} // namespace game
