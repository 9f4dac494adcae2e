#pragma once

#include "game/Game.h"
#include "platform/scene/Node.h"

namespace game {

/// Tosses one piece, a screw or a broken lock, off a tile to the left or to the right. It flies above the tile's layer,
/// and outlives the tile. A tile that is in no layer throws nothing.
void throwDebris(Node& tile, BitmapPtr art);

} // namespace game
