#pragma once

#include "game/Game.h"
#include "platform/scene/Container.h"

namespace game {

/// Makes Registry::globalBG, the landscape that covers the device behind every screen.
void addWorldBackground(Container& root);
/// Shows the landscape that the player's progress has earned, at night under a dark theme. Does nothing before there is
/// a background.
void updateWorldBackground();

} // namespace game
