#pragma once

#include "kiln/text/KlnBitmapChar.h"

namespace kiln {

class KlnBitmapFont;

/// A text of a bitmap font broken into lines, in the font's units.
struct GlyphLayout {
    struct PlacedGlyph {
        const KlnBitmapChar* glyph;
        double pen;

        Point position() const { return {pen + glyph->xOffset, glyph->yOffset}; }
        double right() const { return position().x + (glyph->texture ? glyph->texture->width() : 0); }
    };
    using Line = std::vector<PlacedGlyph>;

    std::vector<Line> lines;
    /// The farthest that the pen went.
    double width = 0;
    /// False when the room ran out; the lines are then those that fitted.
    bool isComplete = false;
};

/// Lines end at line feeds, else after the last blank that fits, else inside the word. Characters without a glyph are
/// left out.
GlyphLayout layOutGlyphs(const KlnBitmapFont& font, std::u32string_view text, double maxWidth, double maxHeight,
                         bool kerning);

} // namespace kiln
