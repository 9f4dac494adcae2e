#pragma once

#include "platform/core/Random.h"

#include <functional>

namespace platform {

/// Maps the share of a tween's time to the share of its way; 0 gives 0 and 1 gives 1.
using Easing = std::function<double(double)>;

namespace ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
/// The cubic curves are also known as "power 2".
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
/// Quintic.
double strongIn(double t);
double strongOut(double t);
double strongInOut(double t);
double bounceOut(double t);
double elasticOut(double t);

/// A straight line with `nbPoints` random kinks, each off it by up to a fifth of `strength`: a shake.
Easing rough(double strength, int nbPoints, Random& random);

} // namespace ease
} // namespace platform
