#pragma once

#include "game/hud/lessons/GuidedOverlay.h"
#include "game/screens/levels/LevelScreen.h"

namespace game {

/// An overlay that teaches the lesson of a level in play. It goes on top of that level's screen.
class LevelOverlay : public GuidedOverlay {
protected:
    explicit LevelOverlay(LevelScreen& level);

    LevelScreen& level() const { return _level; }
    GameMap& board() const { return _level.gameMap(); }
    const Lesson& lesson() const { return _level.missionVO().lesson; }

    Point centerOf(Cell cell) const;
    /// The strip of the stage, from edge to edge, that holds the board.
    Rect boardBand() const;
    /// Puts the text box between the board and the booster bar. Where that gap is too small it goes over the bar if
    /// the bar is of no use meanwhile, else above the board.
    void keepTextOffBoard(bool mayCoverBoosters);

private:
    LevelScreen& _level;
};

} // namespace game
