#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Asks before a level is left at the cost of a life. Either button calls back and then closes it.
class LifeWarningPopup : public DorvPopup {
public:
    enum class Exit { Restart, Quit };

    LifeWarningPopup(Exit exit, std::function<void()> onConfirmCB, std::function<void()> onCancelCB);
};

} // namespace game
