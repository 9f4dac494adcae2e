#pragma once

#include "game/hud/Counter.h"

namespace game {

/// The points won. In a level it is smaller and has no title.
class Score : public Counter {
public:
    explicit Score(bool isLevel = false);

    int currentScore() const { return _currentScore; }
    void setCurrentScore(int score);

private:
    int _currentScore = 0;
};

} // namespace game
