#include "platform/text/TextLayout.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// French puts a blank before these; a line must not start with one.
constexpr std::u32string_view TRAILING_PUNCTUATION = U"!?:;»";

std::size_t skipBlanks(std::u32string_view text, std::size_t from) {
    return std::min(text.find_first_not_of(U' ', from), text.size());
}

/// The end of the first word after `from`, with any punctuation that must stay on its line.
std::size_t endOfWord(std::u32string_view text, std::size_t from) {
    std::size_t next = skipBlanks(text, from);
    std::size_t end = 0;
    do {
        end = std::min(text.find(U' ', next), text.size());
        next = skipBlanks(text, end);
    } while (next < text.size() && TRAILING_PUNCTUATION.find(text[next]) != text.npos);
    return next == text.size() ? next : end;
}

/// Where each word of the paragraph ends, with what endOfWord keeps on its line.
std::vector<std::size_t> wordEnds(std::u32string_view paragraph) {
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; ends.empty() || end < paragraph.size();)
        ends.push_back(end = endOfWord(paragraph, end));
    return ends;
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
        std::ranges::replace(characters, U'\t', U' ');
        std::erase_if(characters, [](char32_t character) { return character < U' '; });
        if (_font->hasRaisedEllipsis())
            spellOutEllipses(characters);
        addParagraph(characters, wrapWidth);
    }
}

int TextLayout::width() const {
    return std::ranges::max_element(_lines, {}, &Line::width)->width;
}

std::string TextLayout::line(int index) const {
    return encodeUtf8(_lines.at(index).text);
}

void TextLayout::draw(Bitmap& target, const Rect& box) const {
    double y = box.y;
    for (const Line& line : _lines) {
        const double x = box.x + (box.width - line.width) * shareOfSpareWidth(_format.align);
        _font->draw(target, line.text, {x, y}, _format.color);
        y += _font->lineHeight();
    }
}

void TextLayout::addParagraph(std::u32string_view paragraph, std::optional<double> wrapWidth) {
    for (const std::u32string_view line : wrapWidth ? balance(paragraph, *wrapWidth) : std::vector{paragraph})
        _lines.push_back({std::u32string(line), _font->widthOf(line)});
}

std::vector<std::u32string_view> TextLayout::wrap(std::u32string_view paragraph, double wrapWidth) const {
    std::vector<std::u32string_view> lines;
    do {
        lines.push_back(paragraph.substr(0, lengthThatFits(paragraph, wrapWidth)));
        paragraph.remove_prefix(skipBlanks(paragraph, lines.back().size()));
    } while (!paragraph.empty());
    return lines;
}

std::vector<std::u32string_view> TextLayout::balance(std::u32string_view paragraph, double wrapWidth) const {
    std::vector<std::u32string_view> fullest = wrap(paragraph, wrapWidth);
    const std::size_t nbLines = fullest.size();
    if (nbLines < 2)
        return fullest;
    const double width = narrowestWidth(paragraph, wrapWidth, nbLines);
    const std::vector<std::size_t> ends = wordEnds(paragraph);
    const std::size_t nbWords = ends.size();
    const auto lineOf = [&](std::size_t first, std::size_t end) {
        const std::size_t start = first == 0 ? 0 : skipBlanks(paragraph, ends[first - 1]);
        return paragraph.substr(start, ends[end - 1] - start);
    };

    // Among the breaks into as many lines within that width, the one whose lines fall shortest of it the least, so
    // that the words spread over every line rather than leave the last one nearly empty. unevenness[k][j] is the
    // least sum of squared shortfalls for the first j words on k lines, and lastStart[k][j] the first word of its last.
    constexpr double NONE = std::numeric_limits<double>::infinity();
    std::vector unevenness(nbLines + 1, std::vector(nbWords + 1, NONE));
    std::vector lastStart(nbLines + 1, std::vector<std::size_t>(nbWords + 1, 0));
    unevenness[0][0] = 0;
    for (std::size_t k = 1; k <= nbLines; ++k)
        for (std::size_t end = k; end <= nbWords; ++end)
            for (std::size_t first = end; first-- > k - 1;) {
                const double shortfall = width - _font->widthOf(lineOf(first, end));
                // A longer word sticks out alone.
                if (shortfall < 0 && end - first > 1)
                    break;
                const double sum = unevenness[k - 1][first] + shortfall * shortfall;
                if (sum < unevenness[k][end]) {
                    unevenness[k][end] = sum;
                    lastStart[k][end] = first;
                }
            }
    if (unevenness[nbLines][nbWords] == NONE)
        return fullest;
    std::vector<std::u32string_view> lines(nbLines);
    for (std::size_t k = nbLines, end = nbWords; k > 0; --k) {
        lines[k - 1] = lineOf(lastStart[k][end], end);
        end = lastStart[k][end];
    }
    return lines;
}

double TextLayout::narrowestWidth(std::u32string_view paragraph, double wrapWidth, std::size_t nbLines) const {
    // Fewer lines never come from a narrower width, so the narrowest width that keeps their number lies between.
    double tooNarrow = 0;
    while (wrapWidth - tooNarrow > 1) {
        const double width = (tooNarrow + wrapWidth) / 2;
        (wrap(paragraph, width).size() == nbLines ? wrapWidth : tooNarrow) = width;
    }
    return wrapWidth;
}

std::size_t TextLayout::lengthThatFits(std::u32string_view text, double wrapWidth) const {
    std::size_t length = endOfWord(text, 0);
    while (length < text.size()) {
        const std::size_t longer = endOfWord(text, length);
        if (_font->widthOf(text.substr(0, longer)) > wrapWidth)
            break;
        length = longer;
    }
    return length;
}

} // namespace platform
