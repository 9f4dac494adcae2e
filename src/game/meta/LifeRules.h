#pragma once

#include "game/Registry.h"

namespace game {

/// The rules of the lives, over the two saved fields of the count and its time stamp. A `Lives` row shows them and
/// credits the lives that time brings back.
class LifeRules {
public:
    static constexpr int PERIOD_SECONDS = Registry::LIFE_TIME * 60;
    static constexpr int PRICE_PER_LIFE = Registry::PRICE_LIFE_REFILL / Registry::MAX_NB_LIVES;

    static void loseLife();
    /// The caller has checked that the player can pay.
    static void refillLives(int price = Registry::PRICE_LIFE_REFILL);
    /// Credits the lives earned so far, then refills the rest at the price of each one missing. The caller has checked
    /// that the player can pay `refillPrice()`.
    static void refillMissingLives();
    /// For the lives missing from the count as it stands: credit the earned ones first.
    static int refillPrice();
    /// One more life for a watched video, unless the lives are full once those due are credited. The stamp stays, and
    /// the caller saves. Returns whether a life was given.
    static bool addRewardedLife();
    /// Until the lives are full, or until the next one; 0 or less when that moment has passed. It changes nothing.
    static int getRemainingSeconds(bool justForOneLife = false);
    /// Adds the lives that the time since the last change has earned.
    static void creditEarnedLives();
    /// Credits the earned lives and gives the seconds until the next one, at least 1.
    static int catchUp();
    /// A countdown that began at the stamp `countedFrom` has ended: at least one life is due, unless the stamp has
    /// moved since, which means that another row has credited this period.
    static void creditEndedPeriod(double countedFrom);
    static bool areLivesFull();

private:
    static double secondsSinceStamp();
    static double nbPeriodsSinceStamp();
    /// A life for each period, the stamp moving to the start of the period that follows them.
    static void creditPeriods(double nbPeriods);
    /// Saves, and tells the reminders: for a change that the time has not brought.
    static void onChanged();
};

} // namespace game
