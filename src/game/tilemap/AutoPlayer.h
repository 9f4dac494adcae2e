#pragma once

#include "game/Game.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

class GameMap;

/// A run of the automatic player over a range of levels. It is handed from each board to the next.
struct AutoPlayRecord {
    /// The last level to play.
    int endLevel = 0;
    /// Games on each level.
    int nbLoops = 1;
    /// Games finished on the present level.
    int repeatCount = 0;
    /// Moves made in the present game, and its start on the run clock.
    int nbHits = 0;
    double timeStampStart = 0;
    /// The run is over.
    bool stop = false;
    /// One for each game: "level3_h_0" holds the moves used, or on a timed level "level3_t_0" the seconds.
    std::map<std::string, double> results;
};

struct AutoPlayOptions {
    /// Null when a person plays.
    std::shared_ptr<AutoPlayRecord> record;
    /// The level that this board shows.
    int iLevel = 0;
    bool isTimed = false;
    /// Opens a level whose board gets the same record.
    std::function<void(int iLevel)> playLevel;
};

/// A debugging aid that plays one board at random, lines first, and notes what the level took.
class AutoPlayer {
public:
    AutoPlayer(GameMap& board, AutoPlayOptions options) : _board(board), _options(std::move(options)) {}

    /// It cannot aim at a pattern, so such a level is recorded unplayed.
    void start(bool hasPattern);
    /// Makes one move. On a board that offers none it goes on to the next game, and leaves no result for this one.
    void IAPlay();
    /// Records the game and goes on.
    void IANextGame();

private:
    void moveOn();
    void printRecord() const;

    GameMap& _board;
    AutoPlayOptions _options;
    AutoPlayRecord& _record = *_options.record;
};

} // namespace game
