#pragma once

#include "game/meta/Player.h"

namespace game {

/// Brings every field that the game could not cope with back into its range, or to its default, and leaves the rest.
void repairProfile(Player& player, int lastLevel);

} // namespace game
