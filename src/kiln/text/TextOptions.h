#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Geometry.h"
#include "platform/gfx/Color.h"

#include <string>

namespace kiln {

/// Where a text stands in its box, or an element across its strip. Written `KlnText::LEFT`, `KlnString::TOP`...
struct TextAlignments {
    enum Alignment { LEFT, CENTER, RIGHT, TOP, MIDDLE, BOTTOM };

    static bool isHorizontal(Alignment alignment) { return alignment >= LEFT && alignment <= RIGHT; }
    static bool isVertical(Alignment alignment) { return alignment >= TOP && alignment <= BOTTOM; }
    /// How much of the spare room goes before the aligned piece: none, half or all of it.
    static double shareOfSpare(Alignment alignment);
    /// "left", "center"...
    static std::string nameOf(Alignment alignment);
};

/// The look and the box of a text, in reference units.
struct TextOptions {
    /// A font of the application, of the device, or a registered bitmap font.
    std::string font = "Impact";
    double size = 12;
    Rgb color = 0;
    bool bold = false;
    /// Unless both sides are positive, the box follows the text.
    int width = 0;
    int height = 0;
    TextAlignments::Alignment hAlign = TextAlignments::CENTER;
    TextAlignments::Alignment vAlign = TextAlignments::MIDDLE;
    /// That side of the box is given in pixels.
    bool fixedWidth = false;
    bool fixedHeight = false;
    /// For a text that a panel frames: where the face's line box misleads, the text stands in the middle of its box by
    /// what its letters draw.
    bool isFramed = false;

    bool followsText() const { return width <= 0 || height <= 0; }
    Size boxInPixels() const;
};

} // namespace kiln
