#include "game/meta/LifeRules.h"

#include "game/meta/LocalNotifications.h"
#include "platform/Runtime.h"

#include <cmath>

namespace game {

/// Never negative, so that a clock set back cannot lengthen the wait beyond one period.
double LifeRules::secondsSinceStamp() {
    return std::max(runtime().clock().wallMs() - player().latestUpdateOnLives, 0.0) / 1000;
}

double LifeRules::nbPeriodsSinceStamp() {
    return std::floor(secondsSinceStamp() / PERIOD_SECONDS);
}

bool LifeRules::areLivesFull() {
    return player().latestNbLives >= Registry::MAX_NB_LIVES;
}

void LifeRules::onChanged() {
    saveProfile();
    LocalNotifications::setAgainWhileAway();
}

void LifeRules::creditPeriods(double nbPeriods) {
    player().latestNbLives =
        static_cast<int>(std::min<double>(player().latestNbLives + nbPeriods, Registry::MAX_NB_LIVES));
    // What has been waited of the period under way still counts. A countdown drops the fraction of its last second, so
    // it may end a little before its period does; and a stamp ahead of the clock means that the clock was set back.
    player().latestUpdateOnLives =
        std::min(player().latestUpdateOnLives + nbPeriods * PERIOD_SECONDS * 1000, runtime().clock().wallMs());
    // The lives come back when the reminders said they would, so they stay. Set again now, they would lose the one
    // that falls due in this very frame, for the lives that are full.
    saveProfile();
}

void LifeRules::loseLife() {
    if (areLivesFull())
        player().latestUpdateOnLives = runtime().clock().wallMs();
    player().latestNbLives = std::max(player().latestNbLives - 1, 0);
    onChanged();
}

void LifeRules::refillLives(int price) {
    player().totalCoins -= price;
    player().latestNbLives = Registry::MAX_NB_LIVES;
    player().latestUpdateOnLives = runtime().clock().wallMs();
    onChanged();
}

void LifeRules::refillMissingLives() {
    creditEarnedLives();
    refillLives(refillPrice());
}

int LifeRules::refillPrice() {
    return PRICE_PER_LIFE * std::max(Registry::MAX_NB_LIVES - player().latestNbLives, 0);
}

bool LifeRules::addRewardedLife() {
    // All the lives may have fallen due while the video played, with no row there to credit them.
    creditEarnedLives();
    if (areLivesFull())
        return false;
    ++player().latestNbLives;
    LocalNotifications::setAgainWhileAway();
    return true;
}

int LifeRules::getRemainingSeconds(bool justForOneLife) {
    const int nbPeriods = justForOneLife ? 1 : Registry::MAX_NB_LIVES - player().latestNbLives;
    return static_cast<int>(
        std::max<double>(nbPeriods * PERIOD_SECONDS - secondsSinceStamp(), std::numeric_limits<int>::min()));
}

void LifeRules::creditEarnedLives() {
    const double nbEarned = nbPeriodsSinceStamp();
    const bool isStampAhead = player().latestUpdateOnLives > runtime().clock().wallMs();
    if (nbEarned > 0 || isStampAhead)
        creditPeriods(nbEarned);
}

int LifeRules::catchUp() {
    const double secondsIntoPeriod = std::fmod(secondsSinceStamp(), PERIOD_SECONDS);
    creditEarnedLives();
    return std::max(static_cast<int>(PERIOD_SECONDS - secondsIntoPeriod), 1);
}

void LifeRules::creditEndedPeriod(double countedFrom) {
    // More than one period has gone by if the machine slept meanwhile.
    if (player().latestUpdateOnLives == countedFrom)
        creditPeriods(std::max(nbPeriodsSinceStamp(), 1.0));
}

} // namespace game
