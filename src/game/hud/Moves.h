#pragma once

#include "game/hud/Counter.h"

namespace game {

/// The moves left. The number pulses once they run low.
class Moves : public Counter {
public:
    static constexpr int LOW_COUNT = 5;

    explicit Moves(int nbMoves = 40, std::function<void()> cbEnd = {});

    int nbMoves() const { return _nbMoves; }
    /// Exactly LOW_COUNT starts the pulse; exactly 0 stops it and calls the end callback.
    void setNbMoves(int nbMoves);
    /// From now on a new count only changes the text.
    void disable() { _isDisabled = true; }

private:
    int _nbMoves;
    std::function<void()> _cbEnd;
    bool _isDisabled = false;
};

} // namespace game
