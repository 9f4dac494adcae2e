#pragma once

#include "game/screens/tutos/overlays/LevelOverlay.h"

namespace game {

/// Leaves the player one move to make: the lesson's three tiles. If the board comes to rest without the outcome that
/// the lesson was to comment on, or if the game ends, it gives the level back without a word.
class MoveOverlay : public LevelOverlay {
protected:
    MoveOverlay(LevelScreen& level, std::string invitation);

    /// The move has given what the lesson waited for.
    void stopWaiting();
    /// From now on any press ends the lesson; without one, it fades away after the delay. Both are in seconds.
    void handBack(double delay, double fadeSeconds);
    virtual void conclusion();

private:
    void setLevelInteractive(bool isInteractive);
};

} // namespace game
