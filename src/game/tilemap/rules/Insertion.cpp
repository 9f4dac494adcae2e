/*
 * Each call passes a gate set by the count, then starts or advances a countdown, so one call
 * announces a special tile and a later one delivers it.
 */
#include "game/tilemap/rules/Insertion.h"

namespace game {
namespace {

constexpr int MAX_ON_MAP = 3;
constexpr int PERCENT_LOST_PER_TILE = 35;
constexpr int SHORTEST_COUNTDOWN = 4;
constexpr int LONGEST_COUNTDOWN = 8;

} // namespace

bool Insertion::advance(Random& random) {
    // With two on the map, a draw of 30 or more (100 - 35 * 2) ends the call, and a running
    // countdown stands still.
    if (nbOnMap >= MAX_ON_MAP || random.between(0, 100) >= 100 - PERCENT_LOST_PER_TILE * nbOnMap)
        return false;
    if (_nextToAddIn == IDLE) {
        // Gives 4 to 8. A 4 set here makes the fourth later call that passes the gate return true.
        _nextToAddIn = SHORTEST_COUNTDOWN + random.below(LONGEST_COUNTDOWN - SHORTEST_COUNTDOWN + 1);
        ++nbOnMap;
        return false;
    }
    if (--_nextToAddIn > 0)
        return false;
    _nextToAddIn = IDLE;
    return true;
}

} // namespace game
