/*
 * Builds a level's briefing with one of two faces, chosen once in the constructor: the mission
 * over the player's deck or, without lives, the offers that bring one back. The mission face
 * grants the lesson's combo before it lays out the deck, so that what follows reads the updated
 * profile. Announcing the combo waits until the popup is on the stage. Opening the deck editor
 * slides the mission away and moves the sparkles to the combo's button there.
 */
#include "game/hud/popups/PreLevelPopup.h"

#include "game/Assets.h"
#include "game/Registry.h"
#include "game/hud/Lives.h"
#include "game/hud/deckEditor/DeckEditor.h"
#include "game/hud/deckEditor/Slide.h"
#include "game/hud/demos/TutoGameMap.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"
#include "game/hud/lessons/TutoCombo.h"
#include "game/hud/popups/briefing/MissionFaces.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LifeRules.h"
#include "game/tilemap/rules/ComboIds.h"
#include "kiln/core/Callbacks.h"
#include "kiln/core/Disposal.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {

/// The panel, and the tops of what stands under the mission, in reference units from the popup's centre.
struct PreLevelPopup::Layout {
    const char* panel;
    double okY;
    double separatorY;
    double deckY;
};

namespace {

constexpr DialogOptions DIALOG = {.heightTitleZone = 110, .marginV = 50};
constexpr double LABEL_SIZE = 30;
constexpr double DIST_OUT = 400;

constexpr TextStyle NO_LIFE_TEXT = {.size = 28, .width = 340, .height = 170};
constexpr int NO_LIFE_TEXT_Y = -38;
constexpr int LIVES_Y = 150;
constexpr double OFFER_SIZE = 24;
/// Right of the video's icon, on the middle of the button's face.
constexpr ContentPlacement REWARD_PLACEMENT = {.xOffset = 20, .yOffset = -3};

/// From this one up to the first spare combo, each opens the slot of its number.
constexpr int FIRST_GIVEN_COMBO = 2;
constexpr double SLOT_SPARKLE_DELAY = 1;
constexpr double SPARK_SCALE = 0.2;

/// From the top of the stage, stretched with its height.
constexpr double BUBBLE_Y = 680;

// The lesson must be of the ComboUnlocked kind and its number must run from 2 to NB_COMBO_IDS - 1.
// A number of 1 therefore gives NO_COMBO, whatever the kind.
int comboGivenBy(const Lesson& lesson) {
    const bool isCombo = lesson.number >= FIRST_GIVEN_COMBO && lesson.number < Player::NB_COMBO_IDS;
    return lesson.kind == Lesson::Kind::ComboUnlocked && isCombo ? lesson.number : NO_COMBO;
}

bool opensSlot(int combo) {
    return combo >= FIRST_GIVEN_COMBO && combo < FIRST_SPARE_COMBO;
}

bool isOutOfLives() {
    return player().latestNbLives == 0;
}

bool canPayRefill() {
    return player().totalCoins >= Registry::PRICE_LIFE_REFILL;
}

// The video is a fallback: a player with enough coins is offered the refill even when a video is
// ready.
bool offersVideo() {
    return !canPayRefill() && Registry::dorvAds && Registry::dorvAds->isRewardedReady();
}

TextKey outOfLivesText() {
    if (!offersVideo())
        return OUT_LIVES_HAS_COINS;
    return player().hasHitChronoGameModes ? OUT_LIVES_NO_COINS_HAS_GAME_MODES : OUT_LIVES_NO_COINS_NO_GAME_MODES;
}

ButtonPtr makeRewardedLifeButton() {
    ButtonPtr button = makeButton("BtnRewardedAd");
    const BitmapPtr heart = themedArt("Life", Look::Down, {.scale = 2});
    button->addImage(textWithIcon("+1", heart, {.size = OFFER_SIZE, .color = WHITE}), KlnButton::ALL, REWARD_PLACEMENT);
    return button;
}

} // namespace

// The layout is chosen before the base class is built, because the base needs the panel's name.
// Delegating lets that single choice serve the panel and the positions alike.
PreLevelPopup::PreLevelPopup(int iLevel, const MissionVO& missionVO, BriefingCallbacks callbacks)
    : PreLevelPopup(chooseLayout(missionVO.lesson), iLevel, missionVO, std::move(callbacks)) {}

PreLevelPopup::PreLevelPopup(const Layout& layout, int iLevel, const MissionVO& missionVO, BriefingCallbacks callbacks)
    : DorvPopup(layout.panel, DIALOG), _callbacks(std::move(callbacks)), _indexCombo(comboGivenBy(missionVO.lesson)) {
    name = NAME;
    addTitle(levelTitle(iLevel));
    // Leaving here skips unlockCombo, so a briefing without lives neither grants nor announces the
    // combo.
    if (isOutOfLives()) {
        showOutOfLives();
        return;
    }
    showMission(layout, missionVO);
    if (_indexCombo != NO_COMBO)
        unlockCombo();
    addDeckRow(layout);
    if (player().hasCombo[FIRST_SPARE_COMBO])
        addDeckEditor();
    else if (_deckRow->nbSlots() == 0)
        popupBG().bitmap = themedArt("PopupShortGraph"); // Cut short below OK; nothing moves.
}

const PreLevelPopup::Layout& PreLevelPopup::chooseLayout(const Lesson& lesson) {
    // Static, because the caller receives a reference to one of these.
    static constexpr Layout MEDIUM = {.panel = "PopupMedGraph", .okY = 50, .separatorY = 130, .deckY = 140};
    static constexpr Layout BIG = {.panel = "PopupBigGraph", .okY = 0, .separatorY = 81, .deckY = 94};
    // The wait for a life may have ended on a screen that shows none.
    LifeRules::creditEarnedLives();
    // The combo has not been granted yet at this point, so the lesson is asked as well as the
    // profile. Otherwise the level that gives the first spare combo would get the medium panel,
    // with no room for the editor that the constructor then adds.
    const bool hasEditor = player().hasCombo[FIRST_SPARE_COMBO] || comboGivenBy(lesson) == FIRST_SPARE_COMBO;
    return hasEditor && !isOutOfLives() ? BIG : MEDIUM;
}

void PreLevelPopup::showOutOfLives() {
    _blueBanner->bitmap = themedArt("LevelBannerRed");
    // The count is read again here, so that the level hears of it only when there is a life to
    // play with.
    _lives = std::make_shared<Lives>(std::nullopt, nullptr, [this] {
        if (!isOutOfLives())
            callIfSet(_callbacks.onLivesBackCB);
    });
    addDisplayObject(_lives, {.y = LIVES_Y});
    addContent(Locale::text(outOfLivesText()), NO_LIFE_TEXT, NO_LIFE_TEXT_Y);
    addButton(makeButton("BtnWorld"), _callbacks.onWorldClickCB, BOTTOM_LEFT, {.closePopup = true});
    addWayToALife();
}

// With too few coins and a video ready, the video is the offer. With enough coins, the refill
// button works and closes the popup. With neither, the same button still shows the price but only
// makes a sound. The coin counter accompanies the refill button in both cases.
void PreLevelPopup::addWayToALife() {
    if (offersVideo()) {
        const ButtonPtr button = makeRewardedLifeButton();
        // The button is captured by reference: a shared pointer to it inside its own callback
        // would keep it alive. std::ref then passes the button itself on, not a copy.
        const auto launch = [this, &button = *button] { callIfSet(_callbacks.onLaunchRewardedCB, std::ref(button)); };
        addButton(button, launch, BOTTOM_RIGHT);
        return;
    }
    const ButtonPtr refill = priceButton("BtnBigGold", Registry::PRICE_LIFE_REFILL, OFFER_SIZE);
    if (canPayRefill())
        addButton(refill, _callbacks.onRefillClickCB, BOTTOM_RIGHT, {.closePopup = true});
    else
        addButton(refill, {}, BOTTOM_RIGHT, {.sound = "sndUIBack"});
    addTotalCoins();
}

void PreLevelPopup::showMission(const Layout& layout, const MissionVO& missionVO) {
    _pane = add<Container>();
    _pane->clipRect = popupBG().bounds();
    _mission = _pane->add<Container>();
    // The content moves under _mission so that it slides away together with OK.
    _mission->addChild(containerContent);
    switch (missionVO.lesson.kind) {
    case Lesson::Kind::Demonstration:
        _demonstration = containerContent->add<TutoGameMap>(scriptOf(missionVO.lesson.demonstration));
        break;
    case Lesson::Kind::Booster:
    case Lesson::Kind::Text:
        addTextFace(*this, missionVO);
        break;
    default:
        addObjectiveFace(*this, missionVO);
    }

    const ButtonPtr ok = addButton(labelledButton("BtnBigGreen", Locale::text(OK), LABEL_SIZE),
                                   _callbacks.onClosePopupCB, BOTTOM_CENTER, {.closePopup = true});
    ok->name = "btnValidate";
    ok->y = scaled(layout.okY);
    // Moved only after addButton has set it up, so that OK follows the mission when the editor
    // opens.
    _mission->addChild(ok);
}

void PreLevelPopup::unlockCombo() {
    // The exchange returns the previous value: the first time it is false, so the combo is new; on
    // a replay it is true, so it is not.
    _isComboNew = !std::exchange(player().hasCombo.at(_indexCombo), true);
    // A new combo equips itself in the slot of its number, 2 going to selectedCombo[2]. A replay
    // leaves the player's own choice alone, and a spare combo waits to be chosen in the editor.
    if (_isComboNew && opensSlot(_indexCombo))
        player().selectedCombo.at(_indexCombo) = _indexCombo;
    saveProfile();
    callIfSet(_callbacks.onDeckChangedCB);
}

void PreLevelPopup::onAdded() {
    // The base goes first, as it brings its pieces to the front; the bubble or the lesson added
    // next then lies above them.
    DorvPopup::onAdded();
    announceCombo();
}

void PreLevelPopup::announceCombo() {
    if (_isComboNew && opensSlot(_indexCombo))
        addComboBubble();
    else if (isDeckLessonDue())
        add<TutoCombo>(_indexCombo, *this);
}

// Owning the combo is saved as soon as the level gives it, so a lesson left before the end would be lost: it is due
// again until the combo is in the deck and the level has taught it.
bool PreLevelPopup::isDeckLessonDue() const {
    return _deckEditor && _indexCombo >= FIRST_SPARE_COMBO && !player().hasSeenTutoCombo.at(_indexCombo) &&
           !player().isEquipped(_indexCombo);
}

void PreLevelPopup::addComboBubble() {
    const auto bubble = add<TextBox>();
    // BUBBLE_Y counts from the top of the stage, so the popup's own y is taken off: at a scale of
    // 1, with the popup at 400, the bubble stands at 680 - 400 = 280.
    bubble->setPosition({-bubble->width() / 2, BUBBLE_Y * KlnCore::scaleY - y});
    bubble->say(Locale::text(TUTO_COMBO_SHORT), TextBox::OPENING);
}

void PreLevelPopup::displayComboFX(KlnButton& button) {
    const Rect face = button.localBounds();
    // A face from -20 to 20 gives the strip from 0 to 20.
    const Rect lowerHalf = {face.x, face.center().y, face.width, face.height / 2};
    _comboEmitter = makeSparkles(themedArt("Tile4FX", {.scale = SPARK_SCALE}), button, lowerHalf);
    // Just behind its button: it slides and fades with it, and leaves the combo's shape readable. Born low, the
    // sparkles have mostly shrunk away by the time they rise past its top, short of what stands above it.
    button.parent()->addChildAt(_comboEmitter, button.parent()->indexOf(button));
}

void PreLevelPopup::addDeckRow(const Layout& layout) {
    // The row goes into the pane and not into _mission, so sliding the mission out does not carry
    // it off.
    _deckRow = _pane->add<DeckRow>(layout.deckY);
    if (_deckRow->nbSlots() == 0)
        return;
    const auto separator = addPicture(*_mission, "GradientGrayToWhite");
    separator->setWidth(w);
    separator->setPosition({-w / 2, scaled(layout.separatorY)});
    // The combo's number is also its slot's index, so a row of 3 slots can sparkle for combo 2 but
    // not for combo 3.
    if (opensSlot(_indexCombo) && _indexCombo < _deckRow->nbSlots())
        delayedCall(_comboFXDelay, SLOT_SPARKLE_DELAY, [this] { displayComboFX(_deckRow->slot(_indexCombo)); });
}

void PreLevelPopup::addDeckEditor() {
    _deckEditor = _pane->add<DeckEditor>(*this, *_deckRow);
    _deckEditor->toggled.connect(*this, [this](bool isOpen) { makeWayForEditor(isOpen); });
    _deckEditor->validated.connect(*this, [this] { callIfSet(_callbacks.onDeckChangedCB); });
}

void PreLevelPopup::makeWayForEditor(bool isEditorOpen) {
    // Both go at each toggle. A delayed call left pending would light the slot behind the open
    // editor, and an old emitter would go on beside the new one.
    _comboFXDelay.cancelCallbacks();
    discard(_comboEmitter);
    if (!isEditorOpen) {
        slideIn(*_mission);
        if (_demonstration)
            _demonstration->play();
        return;
    }
    slideOut(*_mission, -DIST_OUT);
    // Out of sight, it would still be heard.
    if (_demonstration)
        _demonstration->stop();
    // The editor may have no button for this combo, and then nothing sparkles.
    if (KlnButton* button = _deckEditor->comboButton(_indexCombo))
        displayComboFX(*button);
}

void PreLevelPopup::dispose() {
    // The delayed call uses this popup, so it is cancelled before the pieces go. Emptying the
    // callbacks releases what they hold and keeps late events from reaching the level.
    _comboFXDelay.cancelCallbacks();
    _callbacks = {};
    _lives = nullptr;
    _comboEmitter = nullptr;
    DorvPopup::dispose();
}

} // namespace game
