#pragma once

#include "game/Game.h"
#include "platform/scene/Container.h"

namespace game {

/// The tile layer of a board of that size swells about its middle and comes back.
void pulseLayer(Node& layer, Point boardSize);
void shakeScreen(Node& screen);

/// The end of a game that was won: the tiles fly off towards the corners.
void scatterTiles(const Container& layer);
/// The end of a lost one: they tumble down.
void tumbleTiles(const Container& layer);

} // namespace game
