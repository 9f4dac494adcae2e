#pragma once

#include "game/Game.h"
#include "platform/core/Random.h"

namespace game {

/// Paces one kind of special tile among the refills. The more of them the board holds, the slower the next one comes;
/// at three, none does.
class Insertion {
public:
    /// Those on the board, and the one that a running countdown announces.
    int nbOnMap = 0;

    /// Once for each refill tile: whether this is the special one.
    bool advance(Random& random);

private:
    static constexpr int IDLE = -1;

    int _nextToAddIn = IDLE;
};

} // namespace game
