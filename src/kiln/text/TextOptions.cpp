/*
 * Turns alignments and reference sizes into the shares, names and pixel boxes that placing and
 * drawing a text need.
 */
#include "kiln/text/TextOptions.h"

#include "kiln/core/KlnCore.h"

#include <array>

namespace kiln {

double TextAlignments::shareOfSpare(Alignment alignment) {
    if (alignment == LEFT || alignment == TOP)
        return 0;
    // With 40 pixels to spare, RIGHT puts 40 before the piece and CENTER 20.
    return alignment == RIGHT || alignment == BOTTOM ? 1 : 0.5;
}

std::string TextAlignments::nameOf(Alignment alignment) {
    constexpr std::array NAMES = {"left", "center", "right", "top", "middle", "bottom"};
    const auto index = static_cast<std::size_t>(alignment);
    return index < NAMES.size() ? NAMES[index] : std::to_string(index);
}

Size TextOptions::boxInPixels() const {
    return {fixedWidth ? width : scaledInt(width), fixedHeight ? height : scaledInt(height)};
}

} // namespace kiln
