#pragma once

#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

/// Says how many fixed steps real time calls for, whatever the display's rate.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr auto PERIOD = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;

    /// After a longer stall the game carries on from where it was, instead of racing to catch up.
    static constexpr int MAX_STEPS_AT_ONCE = 6;

    explicit FramePacer(Time start) : _nextStep(start) {}

    int takeDueSteps(Time now);
    Time nextStep() const { return _nextStep; }

private:
    Time _nextStep;
};

} // namespace platform
