#pragma once

#include "game/screens/DorvScreen.h"

// The pages shown once, in front of something that the player opens for the first time. Whoever opens one records it as
// seen. OK is the only way on.
namespace game {

/// Leads to the timed game.
class TutoTimeScreen : public DorvScreen {
protected:
    void initialize() override;
};

/// Leads to the shop. It comes and goes without a fade.
class TutoMarketScreen : public KlnScreen {
protected:
    void initialize() override;
};

} // namespace game
