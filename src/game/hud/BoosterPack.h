#pragma once

#include "game/hud/kit/Widget.h"
#include "game/meta/BoosterType.h"

namespace game {

struct PackOffer {
    int quantity;
    int price;
};

/// One card of the booster shop: a picture, a quantity and a price button.
class BoosterPack : public Widget {
public:
    static constexpr int NB_SIZES = 3;

    /// The index runs from the smallest pack to the largest. The callback does the buying.
    BoosterPack(BoosterType type, int index, std::function<void(PackOffer)> onBuyCB);
};

} // namespace game
