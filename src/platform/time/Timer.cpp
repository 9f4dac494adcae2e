#include "platform/time/Timer.h"

#include "platform/Runtime.h"

namespace platform {

void Timer::start(double intervalMs, int nbTicks) {
    stop();
    _intervalMs = intervalMs;
    _dueMs = runtime().clock().runMs() + intervalMs;
    _nbTicks = nbTicks;
    _nbTicksDone = 0;
    _running = std::make_unique<Counted<Timer>>();
    runtime().clockTicked.connect(*this, [this] { step(); });
}

void Timer::stop() {
    cancelCallbacks();
    _running.reset();
}

void Timer::step() {
    if (!runtime().clock().hasReached(_dueMs))
        return;
    _dueMs += _intervalMs;
    const bool isLast = ++_nbTicksDone == _nbTicks;
    if (isLast)
        stop();

    // A tick's listener may restart, stop or destroy the timer; then this run has no end to report.
    const OwnerRef run(*this);
    ticked.emit();
    if (isLast && run.isAlive())
        ended.emit();
}

} // namespace platform
