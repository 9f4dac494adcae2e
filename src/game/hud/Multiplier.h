#pragma once

#include "game/hud/kit/ThemedBar.h"
#include "game/meta/GameType.h"
#include "platform/time/Timer.h"

namespace game {

/// A gauge that combos fill, with a bonus for each division past the first. In a timed game it drains by itself. The
/// score takes no account of it.
class Multiplier : public ThemedBar {
public:
    static constexpr int NB_DIVISIONS = 5;

    /// A lesson has no game type.
    explicit Multiplier(std::optional<GameType> gameType = std::nullopt);

    bool isActive() const { return _isActive; }
    /// An inactive gauge does not drain, and the board leaves it alone.
    void setActive(bool isActive);
    int currentBonus() const;

    void dispose() override;

private:
    void drain();

    bool _isTimed;
    bool _isActive = true;
    Timer _drainTimer;
};

} // namespace game
