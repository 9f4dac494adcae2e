#pragma once

#include <cstdint>

namespace platform {

constexpr int FRAMES_PER_SECOND = 60;

/// Run time counts frames, so that everything timed by it stays in step with what counts frames itself. Whoever drives
/// the frames decides how they relate to real time.
class Clock {
public:
    virtual ~Clock() = default;

    void tick() { ++_nbFrames; }
    std::int64_t nbFrames() const { return _nbFrames; }
    /// Milliseconds since the start.
    double runMs() const { return static_cast<double>(_nbFrames) * 1000 / FRAMES_PER_SECOND; }
    /// Whether run time has come to `ms`, forgiving the rounding of sums of frames.
    bool hasReached(double ms) const { return runMs() >= ms - 1e-4; }

    /// Whole milliseconds since the Unix epoch. The player can set it to anything.
    virtual double wallMs() const = 0;

private:
    std::int64_t _nbFrames = 0;
};

class SystemClock : public Clock {
public:
    double wallMs() const override;
};

/// Its wall time starts on a fixed date and follows the frames.
class VirtualClock : public Clock {
public:
    double wallMs() const override;
    void shiftWallClock(double ms) { _startMs += ms; }

private:
    /// 2025-03-07 09:00:00 UTC.
    double _startMs = 1741338000000;
};

struct UtcDate {
    int year;
    /// From 1.
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

UtcDate toUtcDate(double wallMs);

} // namespace platform
