/*
 * Counts the periods that have come due, and moves the deadline past them.
 */
#include "platform/desktop/FramePacer.h"

namespace platform {

int FramePacer::takeDueSteps(Time now) {
    int nbSteps = 0;
    for (; _nextStep <= now && nbSteps < MAX_STEPS_AT_ONCE; _nextStep += PERIOD)
        ++nbSteps;
    // Still late after the cap: the backlog is dropped.
    if (_nextStep <= now)
        _nextStep = now + PERIOD;
    return nbSteps;
}

} // namespace platform
