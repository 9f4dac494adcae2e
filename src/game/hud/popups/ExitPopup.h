#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Asks whether to end the program.
class ExitPopup : public DorvPopup {
public:
    ExitPopup(std::string title, std::string content);
};

} // namespace game
