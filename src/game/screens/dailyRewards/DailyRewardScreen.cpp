/*
 * Shows the daily gift when one is ready, and otherwise a countdown to the next. The countdown's
 * callback replaces the screen with a new one, which makes that choice again. On the gift's path,
 * each grant hides the instructions, may reveal the button for an extra pick, and prepares a
 * countdown that is kept hidden.
 */
#include "game/screens/dailyRewards/DailyRewardScreen.h"

#include "game/Locale.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/rewards/DailyGift.h"
#include "game/hud/rewards/GiftCountdown.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LocalNotifications.h"
#include "game/screens/levels/WorldScreen.h"
#include "platform/scene/Shape.h"

namespace game {
namespace {

const TextStyle TITLE_STYLE = {.size = 48, .width = 480, .height = 80};
const TextStyle STATUS_STYLE = {.size = 24, .width = 420, .height = 110};

constexpr double TITLE_Y = 20;
constexpr double INSTRUCTIONS_Y = 105;
constexpr Point GIFT_CENTER = {240, 320};
/// From the gift's centre.
constexpr double FAN_Y = -20;
/// From one card to the next. It stretches with the stage's width.
constexpr double GUTTER = 50;
constexpr double COUNTDOWN_Y = 375;
constexpr double REWARDED_Y = 450;
constexpr double COUNTER_Y = 530;
constexpr double HOME_Y = 640;

constexpr double PLATE_MARGIN = 16;
constexpr double PLATE_RADIUS = 24;
constexpr double PLATE_OPACITY = 0.85;

void goHome() {
    // The map is given a reason to ask about notifications only while the permission is
    // undetermined. Once the player has granted or refused it, none is passed.
    const bool shouldAsk = LocalNotifications::getAuthorisationStatus() == Permission::NotDetermined;
    goTo<WorldScreen>(WorldArrival{.requestReason = shouldAsk ? Registry::NOTIFICATION_GIFT : std::string_view()});
}

} // namespace

DailyRewardScreen::DailyRewardScreen() {
    addText(*this, Locale::text(DR_TITLE), TITLE_STYLE, {0, TITLE_Y});
    addHomeButton();
    if (isGiftReady())
        addGift();
    else
        addCountdown();
}

void DailyRewardScreen::addHomeButton() {
    placeCentered(*addButton(*this, makeButton("BtnHome"), {}, "sndUIReturnHome", goHome), HOME_Y);
}

void DailyRewardScreen::addGift() {
    _instructions = addText(*this, Locale::text(DR_INSTRUCTIONS), STATUS_STYLE);
    placeCentered(*_instructions, INSTRUCTIONS_Y);
    _btnRewarded = addChild(DailyGift::makeExtraPickButton(Look::Disabled));
    placeCentered(*_btnRewarded, REWARDED_Y);

    const auto counter = addCoinsOnPlate(*this, COUNTER_Y);

    const auto gift = add<DailyGift>(counter, FanLayout{.gutter = GUTTER * KlnCore::scaleX, .y = scaled(FAN_Y)});
    gift->setPosition(scaled(GIFT_CENTER));
    gift->granted.connect(*this, [this] { onGranted(); });
    // The listener goes after one click and the button is disabled too, so a second tap cannot
    // request another extra pick. The capture refers to the gift itself, not to the local pointer,
    // which is gone by the time of the click.
    _btnRewarded->once(EventType::Click, *this, [this, &gift = *gift] {
        _btnRewarded->setEnabled(false);
        gift.requestExtraPick();
    });
}

void DailyRewardScreen::addCountdown() {
    // The text lies where the landscapes are busiest.
    const auto plate = add<Shape>();
    plate->alpha = PLATE_OPACITY;
    // The plate was added before the countdown so that it lies beneath, but it can be filled only
    // afterwards: its rectangle is the placed text's bounds plus 16 units on each side.
    startCountdown();
    plate->fillRect(_countdown->bounds().inflated(scaled(PLATE_MARGIN)), Skin::theme().bgColor,
                    Skin::theme().isPixelArt ? 0 : scaled(PLATE_RADIUS));
}

void DailyRewardScreen::startCountdown() {
    // An earlier countdown goes first, so that a repeated grant does not leave two on the screen.
    discard(_countdown);
    _countdown = add<GiftCountdown>(STATUS_STYLE, [] { goTo<DailyRewardScreen>(); });
    placeCentered(*_countdown, COUNTDOWN_Y);
}

void DailyRewardScreen::onGranted() {
    // Whether an ad is ready is looked up at the moment of the grant, not when the screen is
    // built.
    if (Registry::dorvAds->isRewardedReady())
        _btnRewarded->isVisible = true;
    _instructions->isVisible = false;
    startCountdown();
    // This has to follow startCountdown(), which puts a new object in the field.
    _countdown->isVisible = false;
}

} // namespace game
