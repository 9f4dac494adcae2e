/*
 * Runs the deck editor as groups of pieces that take turns on the popup by sliding and fading. The
 * constructor builds the page of combos and the buttons of the closed and open states; a
 * presentation adds a new demo each time, and its buttons the first time. showEditor and
 * hideEditor bring the page in and out, both when the editor opens or closes and around a
 * presentation. The row of slots holds the draft deck: onSlotTapped changes it, validate copies it
 * to the profile, and close loads it back from there.
 */
#include "game/hud/deckEditor/DeckEditor.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/deckEditor/Slide.h"
#include "game/hud/demos/DemoCombo.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Disposal.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace game {
namespace {

// Tops, from the popup's centre, while the editor is open.
constexpr double TITLE_DECK = -175;
constexpr double DECK_Y = -130;
constexpr double TITLE_COMBO = -20;
constexpr double COMBO_Y = 20;
constexpr double COMBO_V_GUTTER = 70;
constexpr int NB_COLUMNS = 4;

/// How far the slots and the page travel, and how far the buttons do.
constexpr double DIST_UP = 230;
constexpr double DIST_BUTTONS = 100;

constexpr TextStyle TITLE = {.size = 28, .width = 340, .height = 38};
constexpr double LABEL_SIZE = 30;
constexpr const char* BACK_SOUND = "sndUIBack";

} // namespace

DeckEditor::DeckEditor(DorvPopup& popup, DeckRow& row)
    : _popup(popup), _row(row), _closedButtons(add<Container>()), _page(addHiddenGroup(*this, DIST_UP)),
      _editorButtons(addHiddenGroup(*this, DIST_BUTTONS)), _presentationButtons(addHiddenGroup(*this, DIST_BUTTONS)) {
    addButton(*_closedButtons, CHANGE, [this] { open(); });
    addTitle(COMBO_DECK, TITLE_DECK);
    addTitle(COMBO_AVAILABLE, TITLE_COMBO);
    addComboGrid();
    _btnCancelChangeDeck = addButton(*_editorButtons, CANCEL, [this] { close(); });
    _btnValidateChangeDeck = addButton(*_editorButtons, VALIDATE, [this] { validate(); });
    _row.slotTapped.connect(*this, [this](int position) { onSlotTapped(position); });
}

KlnButton* DeckEditor::comboButton(int combo) const {
    return combo >= 0 && combo < NB_COMBOS ? _combosBtns[combo].get() : nullptr;
}

ButtonPtr DeckEditor::addButton(Container& group, TextKey label, std::function<void()> callBack, std::string sound) {
    // The popup places the button first, then the group takes it as a child, so that it slides and
    // fades with the group.
    return group.addChild(_popup.addButton(labelledButton("BtnBigBlue", Locale::text(label), LABEL_SIZE),
                                           std::move(callBack), KlnPopup::BOTTOM_CENTER, {.sound = std::move(sound)}));
}

void DeckEditor::addTitle(TextKey title, double y) {
    // Text is placed by its left edge, so a box 340 wide starts at -170 to be centred on x 0.
    addText(*_page, Locale::text(title), TITLE, {-TITLE.width / 2, y});
}

void DeckEditor::addComboGrid() {
    for (int combo = 0; combo < NB_COMBOS; ++combo) {
        const ButtonPtr button = _combosBtns.emplace_back(_page->addChild(makeComboButton(combo)));
        // Combo 5 goes to row 5 / 4 = 1 and column 5 % 4 = 1, so its top is at 20 + 70 = 90 units.
        const int row = combo / NB_COLUMNS;
        button->y = scaled(COMBO_Y + COMBO_V_GUTTER * row);
        centerOnX(*button, centerInRow(*button, combo % NB_COLUMNS, NB_COLUMNS));
        button->on(EventType::Click, *this, [this, combo] { present(combo); });
    }
}

void DeckEditor::placeButtons(KlnButton& left, KlnButton& right, bool isRightShown) {
    _popup.positionButton(left, isRightShown ? KlnPopup::BOTTOM_LEFT : KlnPopup::BOTTOM_CENTER);
    _popup.positionButton(right, KlnPopup::BOTTOM_RIGHT);
    right.isVisible = isRightShown;
}

void DeckEditor::displayValidateButton(bool isShown) {
    placeButtons(*_btnCancelChangeDeck, *_btnValidateChangeDeck, isShown);
}

void DeckEditor::open() {
    _isOpen = true;
    slideOut(*_closedButtons, DIST_BUTTONS);
    showEditor();
    toggled.emit(true);
}

void DeckEditor::showEditor() {
    selectCombo(NO_COMBO);
    displayValidateButton(false);
    // The slots lie at top() inside the row, so the row itself moves by the difference. With a top
    // of 40 it would go to -170, which puts the slots at -130.
    slideIn(_row, DECK_Y - _row.top());
    slideIn(*_page);
    slideIn(*_editorButtons);
}

void DeckEditor::hideEditor() {
    _row.setMode(DeckRow::Mode::Inert);
    displayValidateButton(false);
    slideOut(*_page, DIST_UP);
    slideOut(*_editorButtons, DIST_BUTTONS);
}

void DeckEditor::selectCombo(int combo) {
    _selectedCombo = combo;
    _row.setMode(combo == NO_COMBO ? DeckRow::Mode::Active : DeckRow::Mode::Choosing);
    // A combo that is already in a slot can't be picked from the grid. This reads the row, so the
    // row must hold its new deck before selectCombo runs.
    for (int id = 0; id < NB_COMBOS; ++id)
        _combosBtns[id]->setEnabled(!isInDeck(id));
    if (KlnButton* button = comboButton(combo))
        button->setUpState(button->downState());
}

void DeckEditor::onSlotTapped(int position) {
    // A copy, because the row only lends its deck as const; setDeck then compares it with the
    // slots shown.
    DeckSlots deck = _row.deck();
    if (_selectedCombo != NO_COMBO) {
        deck[position] = _selectedCombo;
        _row.setDeck(deck);
        // The choice is used up, and the grid is refreshed with the combo that has just gone into
        // the row.
        selectCombo(NO_COMBO);
        displayValidateButton(true);
    } else if (deck[position] != NO_COMBO) {
        present(deck[position]);
    }
}

void DeckEditor::present(int combo) {
    _presentedCombo = combo;
    hideEditor();
    // The row leaves upwards, 230 units above its place in the editor, while the page leaves
    // downwards.
    slideOut(_row, DECK_Y - _row.top() - DIST_UP);
    _demoCombo = add<DemoCombo>(combo);

    const bool isOwned = player().hasCombo.at(combo);
    if (!_btnCancelDescription)
        addPresentationButtons(isOwned);
    // Equip is offered only for an owned combo that no slot holds, which keeps one combo from
    // being put in two slots.
    placeButtons(*_btnCancelDescription, *_btnEquip, isOwned && !isInDeck(combo));
    slideIn(*_presentationButtons);
}

void DeckEditor::addPresentationButtons(bool isComboOwned) {
    _btnCancelDescription = addButton(
        *_presentationButtons, OK, [this] { endPresentation(); }, isComboOwned ? BACK_SOUND : "");
    _btnEquip = addButton(
        *_presentationButtons, SELECT, [this] { equip(); }, BACK_SOUND);
}

void DeckEditor::endPresentation() {
    discard(_demoCombo);
    slideOut(*_presentationButtons, DIST_BUTTONS);
    showEditor();
}

void DeckEditor::equip() {
    // This must come first: it goes through showEditor, which resets the selection to NO_COMBO and
    // would wipe the choice made below.
    endPresentation();
    selectCombo(_presentedCombo);
}

void DeckEditor::validate() {
    // The profile must be written before close, which refills the row from it and would otherwise
    // drop the new deck.
    player().selectedCombo = _row.deck();
    player().latestUpdateOnFreeChange = runtime().clock().wallMs();
    saveProfile();
    close();
    validated.emit();
}

void DeckEditor::close() {
    _isOpen = false;
    // After Cancel this undoes the changes in the slots. After Validate the two decks are equal,
    // so no slot is rebuilt.
    _row.setDeck(player().selectedCombo);
    hideEditor();
    slideIn(_row);
    slideIn(*_closedButtons);
    toggled.emit(false);
}

bool DeckEditor::isInDeck(int combo) const {
    return std::ranges::count(_row.deck(), combo) > 0;
}

} // namespace game
