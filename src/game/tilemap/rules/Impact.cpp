/*
 * Sums a blast's push on a surviving tile, by column and by row: a blast cell two columns to its
 * left adds 0.5, one in its own column adds nothing sideways.
 */
#include "game/tilemap/rules/Impact.h"

#include <cstdlib>

namespace game {
namespace {

double pushFrom(int distance) {
    return distance == 0 ? 0 : 1.0 / distance;
}

} // namespace

Impact impactOn(Cell survivor, const CellList& blast) {
    Impact impact;
    for (const Cell cell : blast) {
        const Cell away = survivor - cell;
        impact.iImpact += pushFrom(away.col);
        impact.jImpact += pushFrom(away.row);
        impact.isNextToBlast |= std::abs(away.col) + std::abs(away.row) == 1;
    }
    return impact;
}

} // namespace game
