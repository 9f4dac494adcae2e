#pragma once

#include "platform/gfx/Color.h"

#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct FontStyle {
    /// A registered font, or else one of the device's.
    std::string name;
    /// The em size in pixels.
    double size = 12;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool hasKerning = true;
    /// Added after each character, in ems, cut to whole pixels. Spaced text is not kerned.
    double letterSpacing = 0;
    /// Set by the library for a face whose line box does not stand its letters in its middle.
    bool hasMisleadingLineBox = false;

    bool operator==(const FontStyle&) const = default;
};

struct TextFormat {
    FontStyle font;
    Rgb color = 0;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
