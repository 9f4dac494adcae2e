#pragma once

#include "game/hud/kit/Buttons.h"

namespace game {

/// The map's button with the coin total.
class BtnCoins : public KlnButton {
public:
    BtnCoins();

    /// Shows the profile's total, pressed or not.
    void updateTotal();
};

} // namespace game
