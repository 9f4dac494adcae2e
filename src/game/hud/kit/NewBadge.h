#pragma once

#include "game/Game.h"
#include "kiln/ui/KlnButton.h"

namespace game {

/// Marks a menu button, drawn at that scale, as having something to offer.
void addNewBadge(KlnButton& button, double scale = 1);

} // namespace game
