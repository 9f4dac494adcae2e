#pragma once

#include "game/hud/kit/Buttons.h"
#include "game/screens/DorvScreen.h"

namespace game {

/// A menu of every part of the game. The game itself starts on the map and never comes here.
class TitleScreen : public DorvScreen {
private:
    void initialize() override;
    ButtonPtr addEntry(std::string_view symbol, Point position, std::function<void()> action);
    void addGiftStatus(KlnButton& giftButton);

    NodePtr _countdown;
};

} // namespace game
