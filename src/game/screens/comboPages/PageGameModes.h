#pragma once

#include "game/screens/comboPages/ShopPage.h"

namespace game {

/// Sells the two score-attack modes, together.
class PageGameModes : public ShopPage {
public:
    explicit PageGameModes(ComboScreen& comboScreen);

private:
    void offer();
    void buy();
};

} // namespace game
