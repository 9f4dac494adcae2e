#pragma once

#include "platform/core/Signal.h"

namespace platform {

/// Ticks at an interval of run time, at most once a frame, without drifting. Keep it as a member: it stops when it
/// dies.
class Timer : private Owner {
public:
    Signal<> ticked;
    /// Right after the last tick.
    Signal<> ended;

    /// Starts afresh, replacing a run in progress. With no number of ticks it goes on until stopped.
    void start(double intervalMs, int nbTicks = 0);
    void stop();

    bool isRunning() const { return _running != nullptr; }
    /// Since the last start.
    int nbTicksDone() const { return _nbTicksDone; }

    static std::size_t nbRunning() { return Counted<Timer>::nbAlive(); }

private:
    void step();

    double _intervalMs = 0;
    double _dueMs = 0;
    int _nbTicks = 0;
    int _nbTicksDone = 0;
    std::unique_ptr<Counted<Timer>> _running;
};

} // namespace platform
