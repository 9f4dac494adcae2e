/*
 * Builds the map between levels and keeps its HUD. initialize() recounts the stars, then adds the
 * play button, the navigation, the top row and the chests, which all go through addToHud() so that
 * a chest can hide the other pieces and bring them back. Popups stay out of _hud, so hiding the
 * HUD leaves them alone. The Lives object drives the lives button and the price in the refill
 * offer through callbacks, and a bought refill opens the map anew.
 */
#include "game/screens/levels/WorldScreen.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/WorldBackground.h"
#include "game/hud/BtnLives.h"
#include "game/hud/Navigation.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/BuyItemPopup.h"
#include "game/hud/popups/DailyRewardPopup.h"
#include "game/hud/popups/ExitPopup.h"
#include "game/hud/popups/OkPopup.h"
#include "game/hud/rewards/BtnChestLevel.h"
#include "game/hud/rewards/BtnChestStar.h"
#include "game/meta/LifeRules.h"
#include "game/meta/LocalNotifications.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/Routes.h"

namespace game {
namespace {

constexpr Point TOP_ROW_POSITION = {20, 20};
constexpr double TOP_ROW_GAP = 40;
constexpr Point LEVEL_CHEST_POSITION = {20, 100};
constexpr Point STAR_CHEST_POSITION = {310, 100};
constexpr double PLAY_BUTTON_Y = 580;

// The neighbour's bounds are in pixels and the result is in reference units: a right edge at 150
// units gives {190, 20}. The neighbour must have its position already.
Point rightOf(const Node& neighbour) {
    return {inUnits(neighbour.bounds().right()) + TOP_ROW_GAP, TOP_ROW_POSITION.y};
}

} // namespace

void WorldScreen::onLaunchLevel(int iLevel) {
    playSound("sndUIBtnClickSoft");
    goToLevel(iLevel);
}

void WorldScreen::updateTotalStars() {
    Registry::nbStarsTotal = 0;
    // The loop below includes level nbLevels itself, hence the extra entry. With 100 levels and 20
    // per world there are 6 entries: level 19 counts in entry 0, level 20 in entry 1 and level 100
    // in entry 5.
    Registry::nbStarsInWorld.assign(Registry::nbLevels / Registry::nbLevelsPerWorld + 1, 0);
    for (int level = 0; level <= Registry::nbLevels; ++level) {
        // A negative state counts as no stars, so it can't lower the totals.
        const int nbStars = std::max(player().levelState(level), 0);
        Registry::nbStarsTotal += nbStars;
        Registry::nbStarsInWorld[level / Registry::nbLevelsPerWorld] += nbStars;
    }
}

void WorldScreen::initialize() {
    DorvScreen::initialize();
    updateWorldBackground();
    updateTotalStars();
    addPlayButton();
    addNavigation();
    // Comes before the chests, whose actions reach _btnCoins through updateBtnCoins().
    addTopRow();
    addChests();
    askForPermissionIfDue();
}

void WorldScreen::addPlayButton() {
    const int iLevel = player().lastUnlockedLevel;
    const ButtonPtr play = labelledButton("BtnBigBlue", levelTitle(iLevel), 40, {.scale = 1.5, .pressOffset = 7});
    addToHud(addButton(*this, play, {0, PLAY_BUTTON_Y}, [iLevel] { onLaunchLevel(iLevel); }));
    align(*play, CENTER);
}

void WorldScreen::addNavigation() {
    const NavigationActions actions{.onGiftCB = [this] { openGift(); },
                                    .onMovesCB = [] { goToGameMode(GameType::Moves); },
                                    .onTimeCB = goToTimedMode,
                                    .onShopCB = [] { goToShop(); }};
    align(*addToHud(std::make_shared<Navigation>(actions)), CENTER, BOTTOM);
}

void WorldScreen::addTopRow() {
    const NodePtr btnLives = addLivesButton();
    _btnCoins = std::make_shared<BtnCoins>();
    addToHud(addButton(*this, _btnCoins, rightOf(*btnLives), "sndUIBtnClick", [] { goToShop(); }));
    addToHud(addButton(*this, makeButton("BtnOptionsSquare", {.scale = 1.25}), rightOf(*_btnCoins), "sndUIBtnClick",
                       goTo<OptionsScreen>));
}

NodePtr WorldScreen::addLivesButton() {
    const auto button = addToHud(std::make_shared<BtnLives>());
    button->setPosition(scaled(TOP_ROW_POSITION));
    // The callbacks hold the button itself, but only a plain pointer to the screen, so dispose()
    // has to end this object. _refillOffer is empty until the first offer, hence the test.
    _lives = std::make_shared<Lives>(
        std::nullopt, [button](const std::string& time) { button->updateTimer(time); },
        [this, button] {
            button->updateNbLives();
            if (_refillOffer)
                _refillOffer->updatePrice();
        });
    // Only now does the count hold the lives earned while away.
    button->updateNbLives();
    // Decided once per visit: a button built with full lives gets no refill offer.
    if (!LifeRules::areLivesFull())
        button->on(EventType::Click, *this, [this] { offerRefill(); });
    return button;
}

void WorldScreen::addChests() {
    const ChestActions actions{.hideAllHud = [this](const Node* chest) { hideAllHud(chest); },
                               .showAllHud = [this] { showAllHud(); },
                               .updateBtnCoins = [this] { updateBtnCoins(); }};
    addToHud(std::make_shared<BtnChestLevel>(actions))->setPosition(scaled(LEVEL_CHEST_POSITION));
    const auto starChest = addToHud(std::make_shared<BtnChestStar>(actions, static_cast<int>(_arrival.stars.size())));
    starChest->setPosition(scaled(STAR_CHEST_POSITION));
    // The chest is in place by now, so its centre is where the stars have to land.
    flyStars(*this, _arrival.stars, starChest->center(), [starChest] { starChest->addStarFeedback(); });
}

void WorldScreen::openGift() {
    add<DailyRewardPopup>(
        GiftActions{.updateBtnCoins = [this] { updateBtnCoins(); },
                    .askForNotifications = [this] { launchRequestNotifPopup(Registry::NOTIFICATION_GIFT); }});
}

void WorldScreen::offerRefill() {
    // The clock may have moved on without the countdown, as when the machine wakes from sleep.
    _lives->refresh();
    // Crediting comes first, so that a life earned while the offer is open counts before the price
    // is worked out.
    const auto price = [] {
        LifeRules::creditEarnedLives();
        return LifeRules::refillPrice();
    };
    _refillOffer = add<BuyItemPopup>(Locale::text(REFILL_TITLE), Locale::text(REFILL_DESC),
                                     std::make_shared<Picture>(themedArt("LifeRefill")), price, [] {
                                         LifeRules::refillMissingLives();
                                         // The new map picks the click handler of the lives button
                                         // again from the refilled count.
                                         goToWorld();
                                     });
}

void WorldScreen::askForPermissionIfDue() {
    // At most one request opens, and running out of lives goes before the reason brought by the
    // arrival. Only this branch checks the permission's status; the other relies on the screen
    // before.
    if (player().latestNbLives == 0 && LocalNotifications::getAuthorisationStatus() == Permission::NotDetermined)
        launchRequestNotifPopup(Registry::NOTIFICATION_LIVES);
    else if (!_arrival.requestReason.empty())
        launchRequestNotifPopup(_arrival.requestReason);
}

void WorldScreen::launchRequestNotifPopup(std::string_view notifType) {
    add<OkPopup>(Locale::text(NOTIF_REQ_TITLE),
                 Locale::text(notifType == Registry::NOTIFICATION_LIVES ? NOTIF_REQ_LIVES : NOTIF_REQ_GIFT),
                 LocalNotifications::requestAuthorisation);
}

// Compares addresses, so null hides the whole HUD.
void WorldScreen::hideAllHud(const Node* butThisHUD) {
    for (const NodePtr& piece : _hud)
        piece->isVisible = piece.get() == butThisHUD;
}

void WorldScreen::showAllHud() {
    for (const NodePtr& piece : _hud)
        piece->isVisible = true;
}

void WorldScreen::handleExit() {
    // The pointer outlives a dialog that was closed by other means; only a parent shows that it is
    // still open.
    if (_exitPopup && _exitPopup->parent())
        discard(_exitPopup);
    else
        _exitPopup = add<ExitPopup>(Locale::text(EXIT_TITLE), Locale::text(EXIT_CONTENT));
}

void WorldScreen::dispose() {
    // It was never added as a child, so it is discarded by hand, before the screen that its
    // callbacks use.
    discard(_lives);
    DorvScreen::dispose();
}

} // namespace game
