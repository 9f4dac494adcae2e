/*
 * Computes the curves that tweens follow. The power curves share two helpers, bounce and elastic
 * have formulas of their own, and the rough curve draws its random points once and then
 * interpolates between them.
 */
#include "platform/time/Easing.h"

#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ease {
namespace {

double powerOut(double t, int power) {
    return 1 - std::pow(1 - t, power);
}

double powerInOut(double t, int power) {
    // Two half-size curves that meet at 0.5. With power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 0.5 + powerOut(2 * t - 1, power) / 2;
}

} // namespace

// clang-format off
double linear(double t) { return t; }
double quadIn(double t) { return std::pow(t, 2); }
double quadOut(double t) { return powerOut(t, 2); }
double quadInOut(double t) { return powerInOut(t, 2); }
double cubicIn(double t) { return std::pow(t, 3); }
double cubicOut(double t) { return powerOut(t, 3); }
double cubicInOut(double t) { return powerInOut(t, 3); }
double strongIn(double t) { return std::pow(t, 5); }
double strongOut(double t) { return powerOut(t, 5); }
double strongInOut(double t) { return powerInOut(t, 5); }
// clang-format on

double bounceOut(double t) {
    // A fall of unit duration, then three bounces, each half as long as the arc before it.
    constexpr double TOTAL_DURATION = 2.75;
    // Time from the top of the current arc, negative while still rising towards it.
    double sinceApex = t * TOTAL_DURATION;
    double halfArc = 1;
    // Each step to the next top covers the rest of this arc and the rising half of the next, 1.5
    // times halfArc. For t = 0.5, 1.375 becomes -0.125 with a halfArc of 0.5, and the result is 1
    // - 0.25 + 0.015625 = 0.765625.
    for (int bounce = 0; bounce < 3 && sinceApex > halfArc; ++bounce, halfArc /= 2)
        sinceApex -= halfArc * 1.5;
    return 1 - halfArc * halfArc + sinceApex * sinceApex;
}

double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    // At 1 the formula would still be about 0.0005 off, so the end is set exactly. On the way the
    // curve overshoots 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(toRadians(360 * t / PERIOD));
}

Easing rough(double strength, int nbPoints, Random& random) {
    std::vector<Point> kinks = {{0, 0}, {1, 1}};
    for (int i = 0; i < nbPoints; ++i) {
        const double t = random.real();
        kinks.push_back({t, t + random.between(-strength, strength) / 5});
    }
    std::ranges::stable_sort(kinks, {}, &Point::x);

    // The kinks move into the function, so its shape is fixed and it does not need the random
    // source again.
    return [kinks = std::move(kinks)](double t) {
        if (t <= 0 || t >= 1)
            return std::clamp(t, 0.0, 1.0);
        // The end points at 0 and 1 enclose t, so there is a kink on both sides. The next one lies
        // strictly beyond t, so the division below is never by zero.
        const auto next = std::ranges::upper_bound(kinks, t, {}, &Point::x);
        const auto previous = next - 1;
        return std::lerp(previous->y, next->y, (t - previous->x) / (next->x - previous->x));
    };
}

} // namespace platform::ease
