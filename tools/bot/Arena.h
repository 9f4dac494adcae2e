#pragma once

#include "Main.h"
#include "game/screens/levels/LevelScreen.h"
#include "harness/Recorders.h"
#include "platform/Runtime.h"

namespace bot {

struct Outcome {
    bool isWon = false;
    /// The board had no legal move left.
    bool isStuck = false;
    /// Moves, or whole seconds.
    int nbLeft = 0;
    /// A win's bonus included.
    int score = 0;
    int nbStars = 0;
};

/// The real game on the virtual clock, with a profile that is saved nowhere, for the bot to play levels in.
class Arena {
public:
    /// On a timed level, the wait between the board coming to rest and the next move.
    static constexpr double SECONDS_A_MOVE = 2;

    /// With the text of a level table, that is played in place of the game's own.
    explicit Arena(const std::optional<std::string>& levels = std::nullopt);

    /// Where the player has put the latest combo, once the deck was full; by default it is left out.
    std::optional<int> newestComboSlot;

    /// Starts a level without its briefing and its overlay, with the combos given out by then. A seed always deals the
    /// same tiles.
    game::LevelScreen& open(int level, int seed);
    /// One whole game, with no booster and no video. The guided move, if there is one, comes first.
    Outcome play(int level, int seed);
    void wait(double seconds);

private:
    /// False when the game is over instead.
    bool waitForTurn(const game::LevelScreen& screen);

    platform::FileSet _assets;
    platform::VirtualClock _clock;
    harness::Recorders _recorders;
    platform::Runtime _runtime;
    std::optional<game::RunningGame> _game;
};

} // namespace bot
