/*
 * Breaks a text into lines when constructed, then answers questions about them and draws them. One
 * font is chosen for the whole text. Each paragraph is cleaned of control characters, wrapped and
 * stored with its line widths, and drawing uses only what was stored. Wrapping fills lines
 * greedily; balancing repeats it at narrower widths to find the one to use.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace platform {
namespace {

/// French puts a blank before these; a line must not start with one.
constexpr std::u32string_view TRAILING_PUNCTUATION = U"!?:;»";

std::size_t skipBlanks(std::u32string_view text, std::size_t from) {
    // The search gives npos when only blanks are left; the minimum turns that into the end of the
    // text.
    return std::min(text.find_first_not_of(U' ', from), text.size());
}

/// The end of the first word after `from`, with any punctuation that must stay on its line.
std::size_t endOfWord(std::u32string_view text, std::size_t from) {
    // In "Oui ! Non" the word from 0 ends at 3, but the next character that is not blank is "!",
    // so the end moves to 5. "N" then stops the loop.
    std::size_t next = skipBlanks(text, from);
    std::size_t end = 0;
    do {
        end = std::min(text.find(U' ', next), text.size());
        next = skipBlanks(text, end);
    } while (next < text.size() && TRAILING_PUNCTUATION.find(text[next]) != text.npos);
    // Blanks at the end of the text go with its last word, so a caller that loops until the end
    // gets there.
    return next == text.size() ? next : end;
}

/// Three full stops look like the ellipsis of Latin type in any face.
void spellOutEllipses(std::u32string& text) {
    for (std::size_t at = text.find(U'…'); at != text.npos; at = text.find(U'…', at))
        text.replace(at, 1, U"...");
}

double shareOfSpareWidth(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

} // namespace

TextLayout::TextLayout(FontLibrary& fonts, std::string_view text, const TextFormat& format,
                       std::optional<double> wrapWidth)
    : _format(format), _font(fonts.fontFor(format.font, decodeUtf8(text))) {
    for (const std::string& paragraph : split(text, "\n")) {
        std::u32string characters = decodeUtf8(paragraph);
        // Must come before control characters are erased, or the words on either side of a tab
        // would run together.
        std::ranges::replace(characters, U'\t', U' ');
        std::erase_if(characters, [](char32_t character) { return character < U' '; });
        if (_font->hasRaisedEllipsis())
            spellOutEllipses(characters);
        addParagraph(characters, wrapWidth);
    }
}

int TextLayout::width() const {
    // Needs at least one line; each paragraph adds one, even when empty.
    return std::ranges::max_element(_lines, {}, &Line::width)->width;
}

std::string TextLayout::line(int index) const {
    return encodeUtf8(_lines.at(index).text);
}

void TextLayout::draw(Bitmap& target, const Rect& box) const {
    double y = box.y;
    for (const Line& line : _lines) {
        // In a box 100 wide, a line of 60 starts 0, 20 or 40 from the left. A line wider than the
        // box has negative spare width, so unless aligned left it starts before the box.
        const double x = box.x + (box.width - line.width) * shareOfSpareWidth(_format.align);
        _font->draw(target, line.text, {x, y}, _format.color);
        y += _font->lineHeight();
    }
}

void TextLayout::addParagraph(std::u32string_view paragraph, std::optional<double> wrapWidth) {
    // The wrapped lines are views into the caller's characters, which do not outlive the
    // paragraph, so each is copied.
    for (const std::u32string_view line : wrap(paragraph, wrapWidth ? balancedWidth(paragraph, *wrapWidth) : wrapWidth))
        _lines.push_back({std::u32string(line), _font->widthOf(line)});
}

std::vector<std::u32string_view> TextLayout::wrap(std::u32string_view paragraph,
                                                  std::optional<double> wrapWidth) const {
    std::vector<std::u32string_view> lines;
    do {
        lines.push_back(paragraph.substr(0, wrapWidth ? lengthThatFits(paragraph, *wrapWidth) : paragraph.size()));
        // Blanks at a break belong to neither line and so do not disturb alignment. Those that
        // open a paragraph are kept.
        paragraph.remove_prefix(skipBlanks(paragraph, lines.back().size()));
    } while (!paragraph.empty());
    return lines;
}

double TextLayout::balancedWidth(std::u32string_view paragraph, double wrapWidth) const {
    const std::size_t nbLines = wrap(paragraph, wrapWidth).size();
    if (nbLines < 2)
        return wrapWidth;
    // Fewer lines never come from a narrower width, so the narrowest width that keeps their number lies between.
    double tooNarrow = 0;
    // A binary search in which wrapWidth only moves to widths that were tried and kept the number
    // of lines. From 200 it tries 100, then 150 if that took more lines or 50 if not. It stops
    // within a pixel, on the side that fits.
    while (wrapWidth - tooNarrow > 1) {
        const double width = (tooNarrow + wrapWidth) / 2;
        (wrap(paragraph, width).size() == nbLines ? wrapWidth : tooNarrow) = width;
    }
    return wrapWidth;
}

std::size_t TextLayout::lengthThatFits(std::u32string_view text, double wrapWidth) const {
    // The first word is taken without measuring. This lets a long word stick out, and ensures that
    // each line takes something from the paragraph.
    std::size_t length = endOfWord(text, 0);
    while (length < text.size()) {
        const std::size_t longer = endOfWord(text, length);
        // Measured from the start of the line, so that blanks and kerning between words count.
        if (_font->widthOf(text.substr(0, longer)) > wrapWidth)
            break;
        length = longer;
    }
    return length;
}

} // namespace platform
