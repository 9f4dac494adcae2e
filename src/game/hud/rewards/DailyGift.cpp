/*
 * Takes a gift from the picked card to the shown reward. A pick in the fan leads to `grant`, which
 * credits and saves before it starts any animation, so the reward does not depend on the show
 * running to its end. Coins are then shown by the counter and boosters by a tray that is made on
 * demand. A video that pays deals the cards again, and the next pick goes through `grant` in the
 * same way.
 */
#include "game/hud/rewards/DailyGift.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/meta/DorvAds.h"
#include "game/meta/GiftTimer.h"
#include "kiln/core/KlnCore.h"

namespace game {
namespace {

const TextStyle EXTRA_PICK_STYLE = {.size = 16, .color = WHITE, .width = 115, .height = 48};
constexpr ContentPlacement EXTRA_PICK_PLACE = {.xOffset = 22, .yOffset = -3};
constexpr Point PACK_START = {0, -30};
constexpr double PACK_FLIGHT_SECONDS = 1;

} // namespace

DailyGift::DailyGift(std::shared_ptr<TotalCoins> counter, const FanLayout& layout)
    : _counter(std::move(counter)), _fan(add<CardFan>(giftRewards(), layout)) {
    _fan->picked.connect(*this, [this](DailyRewardCard& card) { grant(card); });
}

ButtonPtr DailyGift::makeExtraPickButton(Look pressedLook) {
    ButtonPtr button = makeButton("BtnRewardedAd", {.pressedLook = pressedLook});
    button->addText(Locale::text(DR_BTN_REWARDED), KlnButton::ALL, EXTRA_PICK_STYLE.options(), EXTRA_PICK_PLACE);
    button->isVisible = false;
    return button;
}

void DailyGift::requestExtraPick() {
    // Both steps wait for the paid callback, so a video that does not pay leaves the flag and the
    // cards as they were.
    Registry::dorvAds->showRewarded({*this, DorvAds::ADD_DAILY_CARD, 1, [this] {
                                         _hasSeenRV = true;
                                         _fan->dealAgain();
                                     }});
}

void DailyGift::grant(DailyRewardCard& card) {
    // First, so that the tray starts from the count without the gift.
    const auto booster = card.reward().booster();
    // A second booster, won through the extra pick, lands in the tray that the first one made.
    if (booster && !_tray)
        _tray = add<BoosterTray>();

    // Read before the credit, because the counter needs the old balance as well as the gain: 500
    // before and 550 after make a gain of 50.
    const int coinsBefore = player().totalCoins;
    card.reward().credit();
    startGiftPeriod();
    saveProfile();

    if (booster)
        showBooster(*booster);
    else
        showCoins(card, coinsBefore);
    granted.emit();
}

void DailyGift::showCoins(DailyRewardCard& card, int coinsBefore) {
    parent()->addChild(_counter);
    // The gift and the counter have the same parent, so the difference of their positions is the
    // gift's origin as seen from the counter: x 300 against x 100 gives 200.
    _counter->launchAddCoinFX({.target = &card,
                               .offset = position() - _counter->position(),
                               .gainedCoins = player().totalCoins - coinsBefore,
                               .startCoins = coinsBefore});
}

void DailyGift::showBooster(BoosterType type) {
    _tray->raise();
    _tray->receivePack(type, *this, scaled(PACK_START), PACK_FLIGHT_SECONDS, [&slot = _tray->booster(type)] {
        // Reads the profile when the callback runs, not when the pack is sent, so the slot shows
        // the count as it stands then.
        slot.setQuantity(player().nbBooster(slot.type()));
        slot.playFX();
    });
}

} // namespace game
