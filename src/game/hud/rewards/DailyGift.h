#pragma once

#include "game/hud/TotalCoins.h"
#include "game/hud/rewards/BoosterTray.h"
#include "game/hud/rewards/CardFan.h"

namespace game {

/// The daily gift from the deal to the reward, for the popup and for the screen. The picked card comes to its origin.
class DailyGift : public Widget {
public:
    /// The counter, which counts won coins up, has the same parent as the gift.
    DailyGift(std::shared_ptr<TotalCoins> counter, const FanLayout& layout);

    /// A reward has been credited and saved, and the wait for the next gift has begun.
    Signal<> granted;

    /// The button that offers the extra pick, hidden. Its owner places it, shows it and calls `requestExtraPick`.
    static ButtonPtr makeExtraPickButton(Look pressedLook);

    /// Shows a video. If that pays, the cards that are left are dealt again.
    void requestExtraPick();
    bool hasSeenRV() const { return _hasSeenRV; }

private:
    void grant(DailyRewardCard& card);
    /// Counts up from that balance to the one that the profile now holds.
    void showCoins(DailyRewardCard& card, int coinsBefore);
    void showBooster(BoosterType type);

    std::shared_ptr<TotalCoins> _counter;
    std::shared_ptr<CardFan> _fan;
    /// Null until a booster is won.
    std::shared_ptr<BoosterTray> _tray;
    bool _hasSeenRV = false;
};

} // namespace game
