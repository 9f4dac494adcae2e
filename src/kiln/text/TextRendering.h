#pragma once

#include "kiln/text/TextOptions.h"
#include "platform/gfx/Filters.h"
#include "platform/text/TextLayout.h"

namespace kiln {

/// All that decides how a text looks, in pixels.
struct TextAppearance {
    FontStyle font;
    Rgb color = 0;
    TextAlignments::Alignment hAlign = TextAlignments::CENTER;
    TextAlignments::Alignment vAlign = TextAlignments::MIDDLE;
    std::vector<Glow> glows;
    bool isFramed = false;
};

/// The lines that renderText draws, and the size that they are drawn at.
TextLayout layOutText(const std::string& text, const TextAppearance& appearance, std::optional<Size> box);

/// Draws a text into a picture of the box's size, wrapped between words and shrunk until it fits. Without a box the
/// picture is the size of the text and a thin margin.
Bitmap renderText(const std::string& text, const TextAppearance& appearance, std::optional<Size> box);

/// The size of the picture that renderText would draw without a box.
Size measureText(const std::string& text, const TextAppearance& appearance);

/// A transparent bitmap of the nearest size that a bitmap can have.
Bitmap blankBitmap(double width, double height);

} // namespace kiln
