/*
 * Runs the catalogue as a small state machine around _chosenCombo. Tapping an owned combo's action
 * chooses it, and a tap on a slot then places it; with nothing chosen, a tap on a slot presents
 * what the slot holds. Entries are not updated in place but rebuilt from the profile, so the
 * profile has to change before showEntry is called. Offers and lessons switch the shop's paging
 * off, and whichever step ends the sequence switches it on again.
 */
#include "game/screens/comboPages/PageCombos.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"
#include "game/screens/comboPages/ShopPopups.h"
#include "game/screens/comboPages/tutos/ShopLessons.h"
#include "game/tilemap/rules/ComboShapes.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double DECK_Y_OFFSET = 75;
constexpr TextStyle DECK_TITLE = {.size = 30, .color = WHITE, .width = 320, .height = 44};
constexpr Point DECK_TITLE_POSITION = {80, 83};
constexpr double SEL_Y_OFFSET = 140;
constexpr double SLOT_GUTTER = 20;

constexpr int NB_ROWS = 4;
constexpr double COMBO_X_OFFSET = 56;
constexpr double COMBO_Y_OFFSET = 220;
constexpr double COMBO_H_GUTTER = 200;
constexpr double COMBO_V_GUTTER = 70;
constexpr double ACTION_GUTTER = 10;

constexpr int NB_PARTICLES = 40;
constexpr double PARTICLE_SCALE = 0.65;

// What the two lessons point at.
constexpr int LESSON_COMBO = CB_L_UP_RIGHT;
// Counted from zero, so this is the third slot.
constexpr int LESSON_SLOT = 2;

// The catalogue fills column by column, four to each. Combo 5 falls in column 1, row 1, at 56 +
// 200 = 256 and 220 + 70 = 290 before scaling.
Point positionOfEntry(int combo) {
    const int column = combo / NB_ROWS;
    return scaled({COMBO_X_OFFSET + COMBO_H_GUTTER * column, COMBO_Y_OFFSET + COMBO_V_GUTTER * (combo % NB_ROWS)});
}

bool isOwned(int combo) {
    return player().hasCombo.at(combo);
}

NodePtr makeComboTile(int combo) {
    const auto tile = std::make_shared<Container>();
    const Point center = addPicture(*tile, "BtnSquareBlue")->bounds().center();
    centerOn(*addPicture(*tile, "Combo" + std::to_string(combo)), center);
    return tile;
}

} // namespace

PageCombos::PageCombos(ComboScreen& comboScreen, bool launchTutoFirstBuy)
    : ShopPage(comboScreen, COMBO_TITLE), _entries(NB_COMBOS) {
    addBand();
    _deckRow = add<DeckRow>(SEL_Y_OFFSET, std::tuple_size_v<DeckSlots>, SLOT_GUTTER);
    _deckRow->x = scaled(WIDTH) / 2;
    _deckRow->setMode(DeckRow::Mode::Active);
    _deckRow->slotTapped.connect(*this, [this](int position) { onSlotTapped(position); });
    for (int combo = 0; combo < NB_COMBOS; ++combo)
        showEntry(combo);
    // The lesson copies the position of an entry's action button, so it can start only once the
    // entries are built.
    if (launchTutoFirstBuy && !isOwned(LESSON_COMBO))
        teachBuying();
}

void PageCombos::addBand() {
    const auto band = addPicture(*this, "ComboContainerGreen", {0, DECK_Y_OFFSET});
    band->setWidth(KlnCore::stage->stageWidth());
    centerOnX(*band, scaled(WIDTH) / 2);
    addText(*this, Locale::text(COMBO_SELECTED), DECK_TITLE, DECK_TITLE_POSITION);
}

// Runs for each combo in the constructor, while both pointers are still empty, and again after a
// purchase, a placement or an abandoned choice. The old buttons are discarded along with their
// handlers and any pressed look. Equipped combos get disabled buttons, which keeps the player from
// choosing one twice for the deck.
void PageCombos::showEntry(int combo) {
    auto& [picture, action] = _entries.at(combo);
    discard(picture);
    discard(action);
    picture = addChild(makeComboButton(combo));
    action = addChild(makeActionButton(combo));
    picture->setPosition(positionOfEntry(combo));
    action->setPosition(picture->position() + Point{picture->width() + scaled(ACTION_GUTTER), 0});
    onTap(*picture, [this, combo] { present(combo); });
    onTap(*action, [this, combo] { onActionTapped(combo); });
    for (const ButtonPtr& button : {picture, action})
        button->setEnabled(!player().isEquipped(combo));
}

ButtonPtr PageCombos::makeActionButton(int combo) const {
    // Being equipped is tested first, because an equipped combo that is also owned would otherwise
    // be labelled as available to select.
    if (player().isEquipped(combo))
        return labelledButton("BtnMedGray", Locale::text(SELECTED), TEXT_SIZE);
    if (!isOwned(combo))
        return priceButton("BtnMedGold", Registry::comboPrices.at(combo), TEXT_SIZE);
    return labelledButton("BtnMedBlue", Locale::text(SELECT), TEXT_SIZE);
}

void PageCombos::onActionTapped(int combo) {
    if (isOwned(combo))
        choose(combo);
    else
        offer(combo);
}

void PageCombos::choose(int combo) {
    // Rebuilding the previous entry removes its pressed look. If the same combo is chosen again,
    // its entry is rebuilt here and pressed anew below, which is why the button is looked up only
    // afterwards.
    if (const int previous = std::exchange(_chosenCombo, combo); previous != NO_COMBO)
        showEntry(previous);
    _deckRow->setMode(combo == NO_COMBO ? DeckRow::Mode::Active : DeckRow::Mode::Choosing);
    if (combo != NO_COMBO) {
        KlnButton& button = *_entries.at(combo).action;
        // Using the pressed state as the resting one keeps the button looking held down while a
        // slot is awaited.
        button.setUpState(button.downState());
    }
}

void PageCombos::onSlotTapped(int position) {
    // An empty slot passes NO_COMBO on to present, which answers with a notice.
    if (_chosenCombo == NO_COMBO)
        present(_deckRow->deck().at(position));
    else
        placeChosenCombo(position);
}

void PageCombos::placeChosenCombo(int position) {
    DeckSlots deck = _deckRow->deck();
    // The combo may end up in another slot than the one tapped, since the gaps are moved to the
    // end: placing C in the third slot of a deck that holds only A gives A, C and then the gaps.
    const int replaced = std::exchange(deck.at(position), _chosenCombo);
    // The rest of the game expects no gap between the equipped combos.
    std::stable_partition(deck.begin(), deck.end(), [](int combo) { return combo != NO_COMBO; });
    _deckRow->setDeck(deck);
    saveComboSelection();
    // Has to follow the save: ending the choice rebuilds the placed combo's entry, which shows as
    // equipped only once the profile says so. The replaced combo's entry is rebuilt after the save
    // for the same reason, and can be selected again.
    choose(NO_COMBO);
    if (replaced != NO_COMBO)
        showEntry(replaced);
}

void PageCombos::saveComboSelection() {
    player().selectedCombo = _deckRow->deck();
    saveProfile();
}

void PageCombos::present(int combo) {
    playSound("sndUIBtnClickSoft");
    // Looking at any combo drops a pending choice, so the slots stop waiting for one.
    choose(NO_COMBO);
    if (combo == NO_COMBO)
        openPopup<NoticePopup>(DECK_GET_COMBO);
    else if (isOwned(combo))
        openPopup<PresentationPopup>(combo);
    else
        openPopup<PresentationPopup>(combo, [this, combo] { offer(combo); });
}

void PageCombos::offer(int combo) {
    playSoundFx("sndUIBtnClickSoft");
    // Paging stays off while the offer is open. A dismissal restores it directly, while an
    // accepted offer leaves that to buy or to the lesson that follows it.
    setPaging(false);
    choose(NO_COMBO);
    openPopup<OfferPopup>(Offer{.pitch = NEW_COMBO,
                                .price = Registry::comboPrices.at(combo),
                                .item = makeComboTile(combo),
                                .onAccept = [this, combo] { buy(combo); },
                                .onDismiss = [this] { setPaging(true); }});
}

void PageCombos::buy(int combo) {
    _comboScreen.charge(Registry::comboPrices.at(combo));
    player().hasCombo.at(combo) = true;
    // The exchange sets the flag and returns its former value, so this holds for the first
    // purchase only.
    const bool isFirstPurchase = !std::exchange(player().hasSeenTutoBuy, true);
    saveProfile();

    // Ownership is recorded by now, so the new entry offers selection instead of a price. The
    // burst needs the rebuilt picture, and the choice comes after the rebuild, which would
    // otherwise wipe out the pressed look.
    showEntry(combo);
    burstFrom(*_entries.at(combo).picture);
    choose(combo);
    if (isFirstPurchase)
        teachEquipping();
    else
        setPaging(true);
}

void PageCombos::burstFrom(KlnButton& picture) {
    addChild(makeBurst(themedArt("Tile0FX", {.scale = PARTICLE_SCALE}), picture, picture.localBounds(), NB_PARTICLES));
}

void PageCombos::teachBuying() {
    setPaging(false);
    // The lesson gets a price button of its own, placed where the entry's button stands, and the
    // page's button is left as it is.
    const ButtonPtr price = makeActionButton(LESSON_COMBO);
    price->setPosition(_entries.at(LESSON_COMBO).action->position());
    _comboScreen.add<BuyLesson>(price, [this] { offer(LESSON_COMBO); });
}

void PageCombos::teachEquipping() {
    const SlotButton& slot = _deckRow->slot(LESSON_SLOT);
    // A slot's position is relative to its row, so the row's own position is added.
    _comboScreen.add<EquipLesson>(slot.combo(), _deckRow->position() + slot.position(), [this] {
        // Relies on buy having chosen the new combo just before the lesson. Paging comes back only
        // through the callback given to the notice.
        placeChosenCombo(LESSON_SLOT);
        openPopup<NoticePopup>(COMBO_EQUIPED, [this] { setPaging(true); });
    });
}

} // namespace game
