#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

class DailyGift;

/// What the gift asks of the screen under it.
struct GiftActions {
    std::function<void()> updateBtnCoins;
    /// Called on closing, while the player has neither allowed nor refused notifications.
    std::function<void()> askForNotifications;
};

/// The daily gift over the map: its cards, or the countdown to the next one. It can be closed at any moment.
class DailyRewardPopup : public DorvPopup {
public:
    explicit DailyRewardPopup(GiftActions actions = {});

private:
    void addCountdown();
    void addGift();
    void addOkButton();
    void onGranted();
    void reopen();
    void close();

    GiftActions _actions;
    /// Null while the countdown shows.
    std::shared_ptr<DailyGift> _gift;
    ButtonPtr _btnRewarded;
};

} // namespace game
