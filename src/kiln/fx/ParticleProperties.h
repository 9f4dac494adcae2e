#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Random.h"

namespace kiln {

/// A value drawn anew for each particle, `max` excluded.
struct Range {
    double min = 0;
    double max = 0;

    /// From minus to plus that much.
    static constexpr Range around(double reach) { return {-reach, reach}; }

    double draw(Random& random) const { return random.between(min, max); }
};

/// A value that moves steadily over a particle's life.
struct Ramp {
    double start = 1;
    double end = 1;
};

/// In pixels, degrees and frames.
struct ParticleProperties {
    Range xVelocity = {0, 2};
    Range yVelocity = {0, 2};
    Range angularVelocity = {0, 10};
    Range lifeTime = {100, 200};
    Ramp alpha = {1, 0};
    Ramp scale = {1, 0.1};
    /// Around the spawn point. For a black hole, the ring's radius is `xOffset.min` plus a draw from `xOffset`.
    Range xOffset;
    Range yOffset;
};

} // namespace kiln
