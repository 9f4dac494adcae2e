#pragma once

#include "game/tilemap/rules/Grid.h"

namespace game {

/// What a blast does to a tile that it does not hit.
struct Impact {
    /// The push to the right and downwards: away from the blast, and harder close to it.
    double iImpact = 0;
    double jImpact = 0;
    /// The blast covers a cell straight above, below, left or right of the tile, which costs it a screw.
    bool isNextToBlast = false;
};

Impact impactOn(Cell survivor, const CellList& blast);

} // namespace game
