/*
 * Lays text out in the font's own units and lets a scaled container bring the result to pixels.
 * The box is converted to font units before layout, so a smaller size means a roomier box, and
 * shrinking repeats the layout with unchanged glyph pictures. Measuring uses the same layout with
 * no limits, so only line feeds break lines there.
 */
#include "kiln/text/KlnBitmapFont.h"

#include "kiln/text/GlyphLayout.h"
#include "platform/core/Strings.h"

#include <cmath>
#include <limits>

namespace kiln {
namespace {

constexpr double MIN_SIZE = 1;

double alignedOffset(double spare, TextAlignments::Alignment alignment) {
    // Keeps whole units, rounding towards zero: a spare of 15 at a share of 0.5 gives 7.
    return std::trunc(spare * TextAlignments::shareOfSpare(alignment));
}

void addLine(Container& block, const GlyphLayout::Line& line, double y, double width,
             TextAlignments::Alignment hAlign) {
    const auto row = block.add<Container>();
    // Aligns by the edge of the last glyph's picture, not by the pen, which has already moved on
    // by advance and tracking. An empty line has no last glyph, but its row is still added and so
    // takes up height.
    row->setPosition({line.empty() ? 0 : alignedOffset(width - line.back().right(), hAlign), y});
    for (const GlyphLayout::PlacedGlyph& placed : line)
        row->addChild(placed.glyph->createImage())->setPosition(placed.position());
}

} // namespace

const KlnBitmapChar* KlnBitmapFont::getChar(char32_t charID) const {
    const auto found = _font.glyphs.find(charID);
    return found == _font.glyphs.end() ? nullptr : &found->second;
}

std::shared_ptr<Container> KlnBitmapFont::createDisplayObject(double width, double height, std::string_view text,
                                                              const GlyphOptions& options) const {
    const std::u32string characters = decodeUtf8(text);
    const auto layOutAt = [&](double size) {
        // With a native size of 32, a box 100 pixels wide offers 200 units at size 16.
        return layOutGlyphs(*this, characters, width * _font.size / size, height * _font.size / size, options.kerning);
    };
    double size = sizeFor(options);
    GlyphLayout layout = layOutAt(size);
    while (!layout.isComplete && options.autoScale && size > MIN_SIZE) {
        // The last step may be shorter, so that it ends on the minimum: 2.5, 1.5, 1.
        size = std::max(size - 1, MIN_SIZE);
        layout = layOutAt(size);
    }

    const double scale = size / _font.size;
    auto result = std::make_shared<Container>();
    const auto block = result->add<Container>();
    block->setScale(scale);
    // The child count is the index of the line being added, so the third line stands at twice the
    // line height. After the loop it is the number of lines.
    for (const GlyphLayout::Line& line : layout.lines)
        addLine(*block, line, block->nbChildren() * _font.lineHeight, width / scale, options.hAlign);
    block->y = alignedOffset(height - block->nbChildren() * _font.lineHeight * scale, options.vAlign);
    return result;
}

Size KlnBitmapFont::measure(std::string_view text, const GlyphOptions& options) const {
    constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
    const GlyphLayout layout = layOutGlyphs(*this, decodeUtf8(text), UNLIMITED, UNLIMITED, options.kerning);
    const auto toPixels = [&](double length) {
        // Rounds up so that the box is not a fraction too small, and bounds the value before the
        // cast to int.
        return static_cast<int>(
            std::clamp<double>(std::ceil(length * sizeFor(options) / _font.size), 0, Bitmap::MAX_SIDE));
    };
    return {toPixels(layout.width), toPixels(static_cast<double>(layout.lines.size()) * _font.lineHeight)};
}

double KlnBitmapFont::sizeFor(const GlyphOptions& options) const {
    return options.fontSize == NATIVE_SIZE ? _font.size : std::max(options.fontSize, MIN_SIZE);
}

} // namespace kiln
