/*
 * Plays the games of an automatic run and keeps its record. `start` schedules the first step; from
 * then on the board calls `IAPlay` when it settles and `IANextGame` when the game ends. A finished
 * or stuck game leads to `moveOn`, which replays the level, opens the next one or prints the
 * record and stops. The record is shared with the boards that follow, so it is updated before
 * another level is opened.
 */
#include "game/tilemap/AutoPlayer.h"

#include "game/tilemap/GameMap.h"
#include "game/tilemap/rules/MoveSearch.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr double FIRST_MOVE_DELAY = 3;

std::optional<Triple> chooseMove(const Cells& cells) {
    if (const std::vector<Triple> combos = getDoableCombos(cells); !combos.empty())
        return combos[runtime().random().below(static_cast<int>(combos.size()))];
    // Without a combo the first clickable tiles will do. The indexing counts on at least three of
    // them in a list that is not empty.
    if (const CellList tiles = getClickableTiles(cells, 3); !tiles.empty())
        return Triple{tiles[0], tiles[1], tiles[2]};
    return std::nullopt;
}

} // namespace

void AutoPlayer::start(bool hasPattern) {
    _record.timeStampStart = runtime().clock().runMs();
    // Not within this call: the screen that builds the board is still being put together.
    if (hasPattern)
        delayedCall(_board.field(), 0, [this] { IANextGame(); });
    else
        delayedCall(_board.field(), FIRST_MOVE_DELAY, [this] { IAPlay(); });
}

void AutoPlayer::IAPlay() {
    if (_record.stop || !_board.acceptsInput())
        return;
    if (const auto triple = chooseMove(_board.cells())) {
        ++_record.nbHits;
        _board.playMove(*triple);
    } else {
        log::debug("No move is left on level ", _options.iLevel);
        moveOn();
    }
}

void AutoPlayer::IANextGame() {
    const std::string name = "level" + std::to_string(_options.iLevel) + (_options.isTimed ? "_t_" : "_h_") +
                             std::to_string(_record.repeatCount);
    const double seconds = (runtime().clock().runMs() - _record.timeStampStart) / 1000;
    _record.results[name] = _options.isTimed ? seconds : _record.nbHits;
    moveOn();
}

void AutoPlayer::moveOn() {
    _record.nbHits = 0;
    _record.timeStampStart = runtime().clock().runMs();
    // With two loops and a last level of 3, level 2 is played again at a count of 1; at 2 the
    // count returns to 0 and level 3 opens.
    if (++_record.repeatCount < _record.nbLoops) {
        _options.playLevel(_options.iLevel);
    } else if (_options.iLevel < _record.endLevel) {
        _record.repeatCount = 0;
        _options.playLevel(_options.iLevel + 1);
    } else {
        printRecord();
        _record.stop = true;
    }
}

void AutoPlayer::printRecord() const {
    std::map<std::string, double> entries = _record.results;
    entries.insert({{"endLevel", _record.endLevel},
                    {"nbLoops", _record.nbLoops},
                    {"repeatCount", _record.repeatCount},
                    {"nbHits", _record.nbHits},
                    {"timeStampStart", _record.timeStampStart},
                    {"stop", _record.stop}});
    for (const auto& [name, value] : entries)
        log::debug(name, ",", value);
}

} // namespace game
