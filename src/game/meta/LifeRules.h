#pragma once

#include "game/Registry.h"

namespace game {

/// The rules of the lives, over the two saved fields of the count and its time stamp. `Lives` shows them.
class LifeRules {
public:
    static constexpr int PERIOD_SECONDS = Registry::LIFE_TIME * 60;

    static void loseLife();
    /// The caller has checked that the player can pay.
    static void refillLives(int price = Registry::PRICE_LIFE_REFILL);
    /// Until the lives are full, or until the next one; 0 or less when that moment has passed. It changes nothing.
    static int getRemainingSeconds(bool justForOneLife = false);
    /// Adds the lives that the time since the last change has earned.
    static void creditEarnedLives();

protected:
    static double secondsSinceStamp();
    static double nbPeriodsSinceStamp();
    static bool areLivesFull();
    static void gainLives(double nbLives);
};

} // namespace game
