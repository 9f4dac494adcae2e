#pragma once

#include "game/hud/Boosters.h"

namespace game {

/// A booster bar that is only for show: it rises from the stage's bottom edge to receive a reward. Its numbers are
/// those of the profile when it was built.
class BoosterTray : public Boosters {
public:
    /// It is hidden until raised.
    BoosterTray();

    // These need it on the stage.
    void raise();
    void lower();
    /// Sends a booster's pack from a place in `layer` to its slot on the raised bar, where the pack is discarded.
    NodePtr receivePack(BoosterType type, Container& layer, Point from, double seconds,
                        std::function<void()> onArrived = {});

private:
    /// The middle of the stage's bottom edge, in the parent's space.
    Point stageBottom() const;
    Point raisedPosition() const;
};

} // namespace game
