#pragma once

#include "game/screens/GameScreen.h"

namespace game {

/// The celebration of a won level: confetti over the objective, a flash of the board, and the moves or the seconds left
/// turned one by one into points. It starts as it is built, and belongs at the origin of the screen that it plays on.
class WinSequence : public Widget {
public:
    /// The objective's area is in the screen's pixels.
    WinSequence(GameScreen& screen, const Rect& objectiveArea);

    /// From the start to the last point of the bonus.
    double bonusSeconds() const;

private:
    void launchWinFX(const Rect& area);
    void startBonus();
    void onDecrementRemaining();

    GameScreen& _screen;
    int _nbBonusSteps = 0;
};

} // namespace game
