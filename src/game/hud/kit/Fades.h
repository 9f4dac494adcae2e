#pragma once

#include "game/Game.h"
#include "platform/scene/Node.h"

// How the pieces of a lesson come and go.
namespace game {

/// Makes the piece transparent, then brings it back after that many seconds.
void fadeIn(Node& piece, double delay = 0);
void fadeOut(Node& piece, double delay = 0);

} // namespace game
