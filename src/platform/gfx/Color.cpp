/*
 * Converts between straight and premultiplied colours, blends pixels in integer arithmetic, and
 * builds, chains and applies colour transforms. The transform methods loop over one table of
 * channels, so that all four are treated alike.
 */
#include "platform/gfx/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

struct Channel {
    int shift;
    double ColorTransform::*multiplier;
    double ColorTransform::*offset;
};

constexpr std::array<Channel, 4> CHANNELS = {{
    {16, &ColorTransform::redMultiplier, &ColorTransform::redOffset},
    {8, &ColorTransform::greenMultiplier, &ColorTransform::greenOffset},
    {0, &ColorTransform::blueMultiplier, &ColorTransform::blueOffset},
    {24, &ColorTransform::alphaMultiplier, &ColorTransform::alphaOffset},
}};

// Rounds and clamps: 127.5 becomes 128, and anything not above 0 becomes 0.
std::uint32_t toByte(double value) {
    return value > 0 ? static_cast<std::uint32_t>(std::min(value + 0.5, 255.0)) : 0;
}

} // namespace

Argb withAlpha(Rgb color, double alpha) {
    return toByte(alpha * 255) << 24 | (color & 0xFFFFFF);
}

Pixel premultiply(Argb color) {
    // Alpha is first set to 255, so that scaling by the real alpha gives back that alpha:
    // 0x80FF0000 becomes 0x80800000.
    return attenuate(color | 0xFF000000, alphaOf(color));
}

Argb unpremultiply(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255)
        return alpha == 0 ? 0 : pixel;
    Argb color = alpha << 24;
    // The cap matters for a channel larger than its alpha, which would otherwise spill into the
    // next one.
    for (const int shift : {0, 8, 16})
        color |= std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    return color;
}

Pixel attenuate(Pixel pixel, unsigned factor) {
    // Two channels at a time, each divided by 255 with rounding.
    const auto scalePair = [factor](std::uint32_t pair) {
        // `factor` must not exceed 255: a channel then reaches at most 255 * 255 + 128 = 65153,
        // which fits its 16 bits and carries nothing into its neighbour.
        const std::uint32_t product = (pair & 0xFF00FF) * factor + 0x800080;
        return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

Pixel blendOver(Pixel top, Pixel bottom) {
    // The sum cannot overflow while no channel of either pixel exceeds its alpha.
    return top + attenuate(bottom, 255 - alphaOf(top));
}

ColorTransform ColorTransform::tint(Rgb color, double amount) {
    const double kept = 1 - amount;
    // A quarter of 0xFF0000 turns a red of 100 into 75 + 63.75, rounded to 139 by apply().
    return {kept, kept, kept, 1, (color >> 16 & 0xFF) * amount, (color >> 8 & 0xFF) * amount, (color & 0xFF) * amount};
}

ColorTransform ColorTransform::brightness(double level) {
    return tint(level > 1 ? 0xFFFFFF : 0, std::abs(level - 1));
}

ColorTransform ColorTransform::mix(const ColorTransform& from, const ColorTransform& to, double t) {
    ColorTransform mixed;
    for (const Channel& channel : CHANNELS)
        for (const auto field : {channel.multiplier, channel.offset})
            mixed.*field = std::lerp(from.*field, to.*field, t);
    return mixed;
}

ColorTransform ColorTransform::then(const ColorTransform& outer) const {
    ColorTransform both;
    for (const auto& [shift, multiplier, offset] : CHANNELS) {
        both.*multiplier = this->*multiplier * outer.*multiplier;
        // Nothing is clamped between the two steps: offsets of +100 and then -100 leave 200 as it
        // is, where two calls of apply() would give 155.
        both.*offset = this->*offset * outer.*multiplier + outer.*offset;
    }
    return both;
}

Argb ColorTransform::apply(Argb color) const {
    Argb result = 0;
    for (const auto& [shift, multiplier, offset] : CHANNELS)
        result |= toByte((color >> shift & 0xFF) * this->*multiplier + this->*offset) << shift;
    return result;
}

} // namespace platform
