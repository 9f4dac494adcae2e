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
const TextStyle STATUS_STYLE = {.size = 24, .width = 420, .height = 160};

constexpr double TITLE_Y = 20;
constexpr double INSTRUCTIONS_Y = 80;
constexpr Point GIFT_CENTER = {240, 320};
/// From the gift's centre.
constexpr double FAN_Y = -20;
constexpr double COUNTDOWN_Y = 350;
constexpr double REWARDED_Y = 450;
constexpr double COUNTER_Y = 530;
constexpr double HOME_Y = 640;

constexpr double PLATE_WIDTH = 450;
constexpr double PLATE_RADIUS = 24;
constexpr double PLATE_OPACITY = 0.85;

void placeCentered(Node& node, double top) {
    node.y = scaled(top);
    centerOnX(node, scaled(GIFT_CENTER.x));
}

void goHome() {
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

    // The counter is white, which does not read on the landscape.
    placeCentered(*addPicture(*this, "LevelBannerBlack"), COUNTER_Y);
    const auto counter = add<TotalCoins>();
    placeCentered(*counter, COUNTER_Y);

    const auto gift = add<DailyGift>(counter, FAN_Y);
    gift->setPosition(scaled(GIFT_CENTER));
    gift->granted.connect(*this, [this] { onGranted(); });
    _btnRewarded->once(EventType::Click, *this, [this, &gift = *gift] {
        _btnRewarded->setEnabled(false);
        gift.requestExtraPick();
    });
}

void DailyRewardScreen::addCountdown() {
    // The text lies where the landscapes are busiest.
    const auto plate = add<Shape>();
    plate->fillRect({0, 0, scaled(PLATE_WIDTH), scaled(STATUS_STYLE.height)}, Skin::theme().bgColor,
                    Skin::theme().isPixelArt ? 0 : scaled(PLATE_RADIUS));
    plate->alpha = PLATE_OPACITY;
    placeCentered(*plate, COUNTDOWN_Y);
    startCountdown();
}

void DailyRewardScreen::startCountdown() {
    discard(_countdown);
    _countdown = add<GiftCountdown>(STATUS_STYLE, [] { goTo<DailyRewardScreen>(); });
    placeCentered(*_countdown, COUNTDOWN_Y);
}

void DailyRewardScreen::onGranted() {
    if (Registry::dorvAds->isRewardedReady())
        _btnRewarded->isVisible = true;
    _instructions->isVisible = false;
    startCountdown();
    _countdown->isVisible = false;
}

} // namespace game
