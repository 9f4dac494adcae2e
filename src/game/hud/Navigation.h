#pragma once

#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Widget.h"
#include "kiln/fx/KlnEmitter.h"
#include "platform/time/Timer.h"

namespace game {

struct NavigationActions {
    std::function<void()> onGiftCB;
    std::function<void()> onMovesCB;
    std::function<void()> onTimeCB;
    std::function<void()> onShopCB;
};

/// The map's bottom bar: the daily gift, the two score-attack modes once they are bought, and the shop.
class Navigation : public Widget {
public:
    explicit Navigation(const NavigationActions& actions);

    void dispose() override;

private:
    ButtonPtr addSlot(std::string_view symbol, int slot, std::function<void()> action);
    void advertiseGiftIfReady();
    void addSparkles();

    int _nbSlots;
    double _barWidth;
    ButtonPtr _giftButton;
    std::shared_ptr<KlnEmitter> _sparkles;
    Timer _giftTimer;
};

} // namespace game
