#pragma once

#include "game/screens/tutos/overlays/MoveOverlay.h"

namespace game {

/// Guides a level's first move, then frames what it has brought about: a square, which the board holds meanwhile, or,
/// in a pattern level, a tile that falls into place.
class TutoForcedInGame : public MoveOverlay {
public:
    explicit TutoForcedInGame(LevelScreen& level);

private:
    void startCombo4CB(const Groups& squares);
    void noComboCB();
    /// Blinks the frame that many units from the middle of its cell, then calls back and hands the level over.
    void comment(Point frameOffset, std::function<void()> onEnd = {});
    void conclusion() override;
};

} // namespace game
