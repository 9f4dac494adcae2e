#pragma once

#include "game/hud/Counter.h"

namespace game {

/// The seconds left, counted down in tenths. It warns ten seconds from the end and beats on each of those seconds.
class Chrono : public Counter {
public:
    /// It stands still until `start`.
    explicit Chrono(double seconds = 60);

    /// Sent by the step that reaches 0.0, which also stops the clock.
    Signal<> timerEnded;

    /// Does nothing when no time is left.
    void start() { _isRunning = _nbTenths > 0; }
    void stop() { _isRunning = false; }
    bool isRunning() const { return _isRunning; }
    /// To be called on every frame. It takes one tenth off at most, so the clock loses nothing to a stall.
    void update();

    /// In seconds.
    double getRemainingTime() const;
    double currentTime() const { return getRemainingTime(); }
    void setCurrentTime(double seconds);
    void addTime(int seconds = 10);

    void dispose() override;

private:
    void setTenths(int nbTenths);
    void step();

    int _nbTenths = 0;
    bool _isRunning = false;
    double _previousStepMs = 0;
};

} // namespace game
