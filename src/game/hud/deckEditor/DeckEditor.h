#pragma once

#include "game/TextKey.h"
#include "game/hud/deckEditor/DeckRow.h"
#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Lets the player rearrange the deck, on the briefing's panel:
///
///     closed --Change--> editor --a slot or a combo--> presentation --OK--> editor
///     presentation --Equip--> wobbling slots --a slot--> editor --Validate or Cancel--> closed
///
/// Changes stay in the row of slots until Validate writes them to the profile.
class DeckEditor : public Container {
public:
    /// It goes at the popup's origin and moves the row about. Both must outlive it.
    DeckEditor(DorvPopup& popup, DeckRow& row);

    /// True when it opens and needs the whole panel, false when it gives the panel back.
    Signal<bool> toggled;
    /// The deck has been saved.
    Signal<> validated;

    /// In the grid. Null for a number that is no combo.
    KlnButton* comboButton(int combo) const;

    // Where the player stands, for a lesson that follows along.
    bool isOpen() const { return _isOpen; }
    /// NO_COMBO unless one is presented.
    int presentedCombo() const { return _demoCombo ? _presentedCombo : NO_COMBO; }
    /// The one that waits for a slot, or NO_COMBO.
    int comboToPlace() const { return _selectedCombo; }
    bool canValidate() const { return _btnValidateChangeDeck->isVisible; }
    /// In the row of slots, saved or not.
    bool isInDeck(int combo) const;

private:
    ButtonPtr addButton(Container& group, TextKey label, std::function<void()> callBack, std::string sound = "");
    void addTitle(TextKey title, double y);
    void addComboGrid();
    /// Side by side, or the first alone in the middle.
    void placeButtons(KlnButton& left, KlnButton& right, bool isRightShown);
    void displayValidateButton(bool isShown);

    void open();
    void showEditor();
    void hideEditor();
    void selectCombo(int combo);
    void onSlotTapped(int position);

    void present(int combo);
    void addPresentationButtons(bool isComboOwned);
    void endPresentation();
    void equip();

    void validate();
    void close();

    DorvPopup& _popup;
    DeckRow& _row;

    // What slides as one.
    std::shared_ptr<Container> _closedButtons;
    std::shared_ptr<Container> _page;
    std::shared_ptr<Container> _editorButtons;
    std::shared_ptr<Container> _presentationButtons;

    std::vector<ButtonPtr> _combosBtns;
    ButtonPtr _btnCancelChangeDeck;
    ButtonPtr _btnValidateChangeDeck;
    /// These two are null until the first presentation.
    ButtonPtr _btnCancelDescription;
    ButtonPtr _btnEquip;
    NodePtr _demoCombo;

    bool _isOpen = false;
    int _presentedCombo = NO_COMBO;
    /// The one that waits for a slot.
    int _selectedCombo = NO_COMBO;
};

} // namespace game
