#pragma once

#include "game/Game.h"

namespace game {

/// Until the next daily gift, with the fraction; 0 or less once it is due. Never more than one period, wherever the
/// player has set the clock.
double secondsUntilNextGift();
/// It has not been taken yet, or its period has run out since.
bool isGiftReady();

} // namespace game
