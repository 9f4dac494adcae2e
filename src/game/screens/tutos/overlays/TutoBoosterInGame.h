#pragma once

#include "game/screens/tutos/overlays/LevelOverlay.h"

namespace game {

/// Gives a booster, has the player arm it and use it and, the first time, makes a gift of more. It takes every press
/// itself, and passes on the two that it asks for. The level must have its booster bar.
class TutoBoosterInGame : public LevelOverlay {
public:
    explicit TutoBoosterInGame(LevelScreen& level);

private:
    enum class Step { Arming, Aiming, Firing, Praising };

    void onClickLayer(Point position);
    void arm();
    void fire();
    void praise();

    Booster& _booster;
    /// Placed while the booster stands in its own slot, before the HUD starts to slide in.
    Hole _boosterHole;
    Step _step = Step::Arming;
    /// Round the tile to aim at.
    NodePtr _redFrame;
};

} // namespace game
