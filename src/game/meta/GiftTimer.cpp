/*
 * Derives the wait from the saved time of the last gift and the wall clock, with no timer running,
 * so time spent outside the game counts as well.
 */
#include "game/meta/GiftTimer.h"

#include "game/Registry.h"
#include "platform/Runtime.h"

namespace game {

void startGiftPeriod() {
    player().latestUpdateOnDailyReward = runtime().clock().wallMs();
    player().hasRetrievedDailyReward = true;
}

double secondsUntilNextGift() {
    const double nowMs = runtime().clock().wallMs();
    if (player().latestUpdateOnDailyReward > nowMs) {
        player().latestUpdateOnDailyReward = nowMs;
        saveProfile();
    }
    // The period is in minutes and the clock in milliseconds; both become seconds. With a period
    // of 60 and a gift taken 600000 ms ago, 3600 - 600 leaves 3000.
    return Registry::DAILY_REWARDS_TIME * 60 - (nowMs - player().latestUpdateOnDailyReward) / 1000;
}

bool isGiftReady() {
    // The flag comes first, so a profile that has never taken a gift is ready whatever its time
    // stamp says.
    return !player().hasRetrievedDailyReward || secondsUntilNextGift() <= 0;
}

} // namespace game
