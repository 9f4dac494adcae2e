#pragma once

#include "game/tilemap/rules/Alignments.h"
#include "game/tilemap/rules/Clear.h"

namespace game {

/// The squares that go off by themselves. One that its own clear would leave as it is stays quiet, or it would fire for
/// ever.
Groups findFiringSquares(const Cells& cells);

/// The colours of the squares, each once, in their order.
std::vector<int> colorsOf(const Cells& cells, const Groups& squares);

/// Hits every free tile of the squares' colours, but an any-combo tile only inside a square. The OneColor booster gives
/// its touched tile as the only "square".
Clear squareClear(const Cells& cells, const Groups& squares);

} // namespace game
