/*
 * Shows either the daily gift or the countdown to it, chosen once when the popup is built. When
 * the countdown ends, a fresh popup takes this one's place and chooses again. With the gift, each
 * grant decides whether the player is offered another pick for a video or an OK button.
 */
#include "game/hud/popups/DailyRewardPopup.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/hud/rewards/DailyGift.h"
#include "game/hud/rewards/GiftCountdown.h"
#include "game/meta/DorvAds.h"
#include "game/meta/GiftTimer.h"
#include "game/meta/LocalNotifications.h"
#include "kiln/core/Callbacks.h"
#include "kiln/core/KlnCore.h"

namespace game {
namespace {

constexpr double TEXT_SIZE = 24;
/// One line, to stay clear of the picked card.
constexpr double INSTRUCTIONS_HEIGHT = 40;
constexpr int INSTRUCTIONS_Y = 18;
/// Keeps the fan inside the panel, however wide the stage.
constexpr double GUTTER = 45;
const TextStyle COUNTDOWN_STYLE = {.size = TEXT_SIZE, .bold = true, .width = 340, .height = 220};
constexpr int COUNTDOWN_Y = 40;

} // namespace

DailyRewardPopup::DailyRewardPopup(GiftActions actions)
    : DorvPopup("PopupMedGraph", SHOP_DIALOG), _actions(std::move(actions)) {
    addTitle(Locale::text(DR_TITLE));
    // Needs no option to close the popup, because close() disposes of it.
    addCloseButton([this] { close(); }, {});
    if (isGiftReady())
        addGift();
    else
        addCountdown();
}

void DailyRewardPopup::addCountdown() {
    addDisplayObject(std::make_shared<GiftCountdown>(COUNTDOWN_STYLE, [this] { reopen(); }), {.y = COUNTDOWN_Y});
    addOkButton();
}

void DailyRewardPopup::addGift() {
    addTotalCoins();
    addContent(Locale::text(DR_INSTRUCTIONS), {.size = TEXT_SIZE, .height = INSTRUCTIONS_HEIGHT}, INSTRUCTIONS_Y);
    // Hides the button at the press, so that it can't ask twice; onGranted() may show it again. It
    // reads _gift only when pressed, by which time the gift below has been made.
    const auto watchVideo = [this] {
        _btnRewarded->isVisible = false;
        _gift->requestExtraPick();
    };
    _btnRewarded = addButton(DailyGift::makeExtraPickButton(Look::Down), watchVideo, BOTTOM_CENTER);
    _gift = add<DailyGift>(totalCoins, FanLayout{.gutter = scaled(GUTTER)});
    _gift->granted.connect(*this, [this] { onGranted(); });
}

void DailyRewardPopup::addOkButton() {
    addButton(
        labelledButton("BtnMedBlue", Locale::text(OK), TEXT_SIZE), [this] { close(); }, BOTTOM_CENTER);
}

// The coins are refreshed on every grant, before the early return. With no video ready neither
// button is added or shown, and the close button remains the way out.
void DailyRewardPopup::onGranted() {
    callIfSet(_actions.updateBtnCoins);
    if (!Registry::dorvAds->isRewardedReady())
        return;
    if (_gift->hasSeenRV())
        addOkButton();
    else
        _btnRewarded->isVisible = true;
}

void DailyRewardPopup::reopen() {
    // At the same depth, so as to stay under a dialog that has opened meanwhile.
    parent()->addChildAt(std::make_shared<DailyRewardPopup>(_actions), parent()->indexOf(*this));
    // Last, because the line above still needs this popup's parent, its index and its actions.
    dispose();
}

void DailyRewardPopup::close() {
    playSound("sndUIReturnHome");
    // Asks only while the player has not yet decided, and before the disposal, as the callback
    // belongs to this popup.
    if (LocalNotifications::getAuthorisationStatus() == Permission::NotDetermined)
        callIfSet(_actions.askForNotifications);
    dispose();
}

} // namespace game
