#pragma once

#include "kiln/Kiln.h"
#include "platform/scene/Picture.h"

namespace kiln {

/// One glyph of a bitmap font. Lengths are in the font's units.
struct KlnBitmapChar {
    char32_t charID = 0;
    /// Null for a glyph that only takes room, such as the blank.
    BitmapPtr texture;
    /// From the pen and from the top of the line.
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
    /// By the preceding character.
    std::map<char32_t, double> kernings;

    std::shared_ptr<Picture> createImage() const { return std::make_shared<Picture>(texture); }

    void addKerning(char32_t previous, double amount) { kernings[previous] = amount; }

    double getKerning(char32_t previous) const {
        const auto found = kernings.find(previous);
        return found == kernings.end() ? 0 : found->second;
    }
};

} // namespace kiln
