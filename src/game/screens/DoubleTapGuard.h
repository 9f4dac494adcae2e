#pragma once

#include "game/Game.h"

namespace game {

/// Swallows, for a moment, any tap that falls where the last one did. A new screen answers while it is still invisible,
/// so the second half of a double tap would otherwise press whatever it happens to have there.
void guardAgainstDoubleTap();

} // namespace game
