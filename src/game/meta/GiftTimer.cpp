#include "game/meta/GiftTimer.h"

#include "game/Registry.h"
#include "platform/Runtime.h"

namespace game {

double secondsUntilNextGift() {
    const double elapsedMs = runtime().clock().wallMs() - player().latestUpdateOnDailyReward;
    return Registry::DAILY_REWARDS_TIME * 60 - std::max(elapsedMs, 0.0) / 1000;
}

bool isGiftReady() {
    return !player().hasRetrievedDailyReward || secondsUntilNextGift() <= 0;
}

} // namespace game
