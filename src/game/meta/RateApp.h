#pragma once

#include "game/Game.h"

namespace game {

class RateApp {
public:
    RateApp() = delete;

    /// Opens the game's review page in the device's store, as named by the settings.
    static void openRatePage();
};

} // namespace game
