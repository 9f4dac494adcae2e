#pragma once

#include "game/Game.h"

namespace game {

/// A gift has just been taken. The caller saves, together with the reward.
void startGiftPeriod();
/// Until the next daily gift, with the fraction; 0 or less once it is due. A clock found set back to before the last
/// gift starts the period again from there, so the wait is never longer than one period.
double secondsUntilNextGift();
/// It has not been taken yet, or its period has run out since.
bool isGiftReady();

} // namespace game
