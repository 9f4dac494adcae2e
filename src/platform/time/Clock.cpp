/*
 * Gives wall time, either from the system's clock or from a start time plus the frames counted,
 * and splits such a time into UTC calendar fields.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

using namespace std::chrono;

double SystemClock::wallMs() const {
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double VirtualClock::wallMs() const {
    // One frame is 16.67 ms, which counts as 16 here: wall time is in whole milliseconds.
    return std::floor(_startMs + runMs());
}

UtcDate toUtcDate(double wallMs) {
    // The calendar holds about 32,000 years either way.
    constexpr double LIMIT_MS = 9e14;
    // Clamped before rounding, since llround has no defined result for a value too large for it.
    const sys_time<milliseconds> time(milliseconds(std::llround(std::clamp(wallMs, -LIMIT_MS, LIMIT_MS))));
    // Rounds down, not towards zero, so that -1 gives 1969-12-31 23:59:59.999.
    const year_month_day date(floor<days>(time));
    const hh_mm_ss timeOfDay(time - floor<days>(time));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(timeOfDay.hours().count()),
            static_cast<int>(timeOfDay.minutes().count()),
            static_cast<int>(timeOfDay.seconds().count()),
            static_cast<int>(timeOfDay.subseconds().count())};
}

} // namespace platform
