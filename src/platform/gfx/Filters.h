#pragma once

#include "platform/gfx/Bitmap.h"

namespace platform {

/// A halo of one colour along a picture's outline. With a distance it is a drop shadow.
struct Glow {
    Rgb color = 0;
    double alpha = 1;
    /// The width of each blur pass, in pixels.
    double blurX = 6;
    double blurY = 6;
    /// Multiplies the blurred outline: high values give a hard contour.
    double strength = 1;
    /// Inside the outline, over the picture, instead of behind it.
    bool isInner = false;
    int nbPasses = 3;
    /// How far the halo is moved, in pixels, and which way, in degrees clockwise from the right.
    double distance = 0;
    double angle = 45;
};

/// The bitmap keeps its size, so it needs a margin for an outer glow to show in.
void applyGlow(Bitmap& bitmap, const Glow& glow);

} // namespace platform
