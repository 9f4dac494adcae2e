#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Rgb = std::uint32_t;
/// 0xAARRGGBB with straight (not premultiplied) alpha.
using Argb = std::uint32_t;
/// 0xAARRGGBB with premultiplied alpha: how bitmaps store their pixels.
using Pixel = std::uint32_t;

/// `alpha` runs from 0 to 1.
Argb withAlpha(Rgb color, double alpha = 1);
Pixel premultiply(Argb color);
Argb unpremultiply(Pixel pixel);
/// Multiplies all four channels by `factor` / 255.
Pixel attenuate(Pixel pixel, unsigned factor);
Pixel blendOver(Pixel top, Pixel bottom);

constexpr unsigned alphaOf(std::uint32_t color) {
    return color >> 24;
}

/// Each channel becomes value x multiplier + offset, with values from 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Mixes `amount` (0 to 1) of a flat colour into the picture.
    static ColorTransform tint(Rgb color, double amount = 1);
    /// 0 is black, 1 unchanged, 2 white.
    static ColorTransform brightness(double level);
    /// The transform a fraction `t` of the way between two others.
    static ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double t);

    /// This transform followed by `outer`.
    ColorTransform then(const ColorTransform& outer) const;
    Argb apply(Argb color) const;

    auto operator<=>(const ColorTransform&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

} // namespace platform
