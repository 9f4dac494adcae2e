#pragma once

#include "platform/text/FontLibrary.h"

namespace platform {

/// A UTF-8 text broken into lines and measured.
class TextLayout {
public:
    /// Lines end at line feeds and, given a wrap width, between words: a paragraph that wraps takes the narrowest lines
    /// that keep it on as few of them, so that no word is left alone. A word is never broken: a longer one sticks out,
    /// which width() tells.
    TextLayout(FontLibrary& fonts, std::string_view text, const TextFormat& format,
               std::optional<double> wrapWidth = std::nullopt);

    /// Of the longest line.
    int width() const;
    int height() const { return nbLines() * _font->lineHeight(); }
    int nbLines() const { return static_cast<int>(_lines.size()); }
    std::string line(int index) const;
    const TextFormat& format() const { return _format; }
    /// The one that draws it: the style's own, or a fallback.
    const Font& font() const { return *_font; }

    /// Draws the lines from the box's top down, each aligned between its sides.
    void draw(Bitmap& target, const Rect& box) const;

private:
    struct Line {
        std::u32string text;
        int width;
    };

    void addParagraph(std::u32string_view paragraph, std::optional<double> wrapWidth);
    std::size_t lengthThatFits(std::u32string_view text, double wrapWidth) const;
    /// The lines of a paragraph as full as they can be; an empty one is one empty line.
    std::vector<std::u32string_view> wrap(std::u32string_view paragraph, std::optional<double> wrapWidth) const;
    /// The narrowest width that keeps a paragraph that wraps on as many lines.
    double balancedWidth(std::u32string_view paragraph, double wrapWidth) const;

    TextFormat _format;
    std::shared_ptr<const Font> _font;
    std::vector<Line> _lines;
};

} // namespace platform
