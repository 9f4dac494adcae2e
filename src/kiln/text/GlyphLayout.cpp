/*
 * Fills one line at a time from the text that is left, until the text or the height runs out. A
 * line reports how many characters it used up, including line feeds and characters without a
 * glyph, so that the next begins right behind them. A line that uses up nothing ends the layout,
 * or the loop would not finish.
 */
#include "kiln/text/GlyphLayout.h"

#include "kiln/text/KlnBitmapFont.h"
#include "platform/core/Log.h"

namespace kiln {
namespace {

struct FilledLine {
    GlyphLayout::Line glyphs;
    /// The characters used up: 0 when not even the first one fits.
    std::size_t length = 0;
    double width = 0;
};

FilledLine fillLine(const KlnBitmapFont& font, std::u32string_view text, double maxWidth, bool kerning) {
    FilledLine line;
    std::optional<FilledLine> upToLastBlank;
    double pen = 0;
    for (const char32_t character : text) {
        ++line.length;
        if (character == U'\n')
            break;
        const KlnBitmapChar* glyph = font.getChar(character);
        if (!glyph) {
            log::debug("Missing character: ", static_cast<unsigned>(character));
            continue;
        }
        if (kerning && !line.glyphs.empty())
            pen += glyph->getKerning(line.glyphs.back().glyph->charID);
        line.glyphs.push_back({glyph, pen});
        pen += glyph->xAdvance + font.tracking();
        line.width = std::max(line.width, pen);
        // Saved before the width test, so a blank that itself overflows still ends its line. With
        // advances of 10 and a width of 35, "ab cd" overflows at c and returns to the copy of
        // length 3; the next line starts at c.
        if (character == U' ' || character == U'\t')
            upToLastBlank = line;
        if (pen > maxWidth) {
            if (upToLastBlank)
                return *upToLastBlank;
            // No blank to go back to: the overflowing glyph is left for the next line.
            line.glyphs.pop_back();
            line.length = line.glyphs.empty() ? 0 : line.length - 1;
            break;
        }
    }
    return line;
}

} // namespace

GlyphLayout layOutGlyphs(const KlnBitmapFont& font, std::u32string_view text, double maxWidth, double maxHeight,
                         bool kerning) {
    GlyphLayout layout;
    while (!text.empty() && static_cast<double>(layout.lines.size() + 1) * font.lineHeight() <= maxHeight) {
        FilledLine line = fillLine(font, text, maxWidth, kerning);
        if (line.length == 0)
            break;
        text.remove_prefix(line.length);
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line.glyphs));
    }
    layout.isComplete = text.empty();
    return layout;
}

} // namespace kiln
