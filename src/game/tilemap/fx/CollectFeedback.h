#pragma once

#include "game/tilemap/BoardHost.h"
#include "game/tilemap/rules/Clear.h"
#include "platform/core/Geometry.h"

namespace game {

/// Pulses the objective icons that a leaving tile counts towards, and gives the point of the stage that the tile
/// should fly to, if any.
std::optional<Point> showCollected(const BoardHost& host, const TileState& tile, const Clear& clear);

} // namespace game
