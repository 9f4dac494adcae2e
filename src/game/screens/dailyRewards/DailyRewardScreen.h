#pragma once

#include "game/meta/GiftTimer.h"
#include "game/screens/DorvScreen.h"
#include "kiln/ui/KlnButton.h"

namespace game {

class GiftCountdown;

/// The daily gift on a screen of its own, for the title screen.
class DailyRewardScreen : public DorvScreen {
public:
    DailyRewardScreen();

    static double getRemainingSeconds() { return secondsUntilNextGift(); }

private:
    void addHomeButton();
    void addGift();
    void addCountdown();
    void startCountdown();
    void onGranted();

    std::shared_ptr<KlnText> _instructions;
    ButtonPtr _btnRewarded;
    std::shared_ptr<GiftCountdown> _countdown;
};

} // namespace game
