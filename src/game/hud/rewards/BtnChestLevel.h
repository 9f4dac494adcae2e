#pragma once

#include "game/hud/rewards/BtnChest.h"

namespace game {

/// The chest that opens once for every ten levels unlocked, and at most once for each visit to the map.
class BtnChestLevel : public BtnChest {
public:
    explicit BtnChestLevel(ChestActions actions);

private:
    void recordClaim() override;
};

} // namespace game
