#pragma once

#include "game/screens/comboPages/ShopPage.h"

namespace game {

/// Sells the end of the interstitials. It is not among the pages that a shop starts with.
class PageRemoveAds : public ShopPage {
public:
    explicit PageRemoveAds(ComboScreen& comboScreen);

private:
    void showSale();
    void offer();
    void buy();
};

} // namespace game
