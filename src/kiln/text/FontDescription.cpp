/*
 * Parses the XML once and builds the font in order: header values, glyphs, then kernings. The
 * kernings have to come last, because an amount is stored in the second glyph of its pair and is
 * dropped when the font lacks that glyph. Numbers pass through one bounded reader, which keeps the
 * later casts to int in range.
 */
#include "kiln/text/FontDescription.h"

#include "platform/core/Strings.h"
#include "platform/xml/Xml.h"

#include <charconv>
#include <cmath>

namespace kiln {
namespace {

constexpr double DEFAULT_SIZE = 16;
/// Also bounds the passes of shrinking to fit, which starts from the size.
constexpr double MAX_LENGTH = Bitmap::MAX_SIDE;
constexpr double MAX_CODE = 0x10FFFF;

XmlError outOfRange(const XmlNode& element, std::string_view attribute) {
    return XmlError("Font description: " + std::string(attribute) + " of <" + element.name + "> is out of range");
}

/// The number that the attribute begins with, or 0.
double numberOf(const XmlNode& element, std::string_view attribute, double limit = MAX_LENGTH) {
    std::string_view text = trim(element.attribute(attribute));
    // from_chars accepts a minus sign but not a plus, so "+3" would otherwise read as 0.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // Infinity is rejected here, but NaN fails the comparison and gets through, hence the check on
    // return.
    if (std::abs(number) > limit)
        throw outOfRange(element, attribute);
    return std::isnan(number) ? 0 : number;
}

/// The format's code -1, for "any other character", becomes one that no text holds.
char32_t codeOf(const XmlNode& element, std::string_view attribute) {
    // Goes through int because converting a negative double straight to an unsigned type is
    // undefined; -1 ends up as 0xFFFFFFFF.
    return static_cast<char32_t>(static_cast<int>(numberOf(element, attribute, MAX_CODE)));
}

double nativeSizeOf(const XmlNode& info) {
    // The sign is dropped, so -32 reads as 32. Text scaling divides by this size, so 0 is replaced
    // by the default.
    const double size = std::abs(numberOf(info, "size"));
    if (size > 0 && size < 1)
        throw outOfRange(info, "size");
    return size == 0 ? DEFAULT_SIZE : size;
}

BitmapPtr textureOf(const XmlNode& element, const Bitmap& atlas) {
    const int width = static_cast<int>(numberOf(element, "width", atlas.width()));
    const int height = static_cast<int>(numberOf(element, "height", atlas.height()));
    if (width <= 0 || height <= 0)
        return nullptr;
    Bitmap texture(width, height);
    // Shifts the atlas so that the glyph's corner lands on the origin: for x 40 and y 8 it is
    // drawn at (-40, -8).
    texture.drawAt(atlas, {-numberOf(element, "x"), -numberOf(element, "y")});
    return share(std::move(texture));
}

KlnBitmapChar glyphOf(const XmlNode& element, const Bitmap& atlas) {
    return {.charID = codeOf(element, "id"),
            .texture = textureOf(element, atlas),
            .xOffset = numberOf(element, "xoffset"),
            .yOffset = numberOf(element, "yoffset"),
            .xAdvance = numberOf(element, "xadvance")};
}

} // namespace

FontDescription readFontDescription(std::string_view fontXml, const Bitmap& atlas) {
    const XmlNode root = parseXml(fontXml);
    const XmlNode& info = root.child("info");
    FontDescription font{.name = std::string(info.attribute("face")),
                         .size = nativeSizeOf(info),
                         .lineHeight = numberOf(root.child("common"), "lineHeight"),
                         .tracking = numberOf(info, "tracking")};
    for (const XmlNode* element : root.child("chars").childrenNamed("char")) {
        const KlnBitmapChar glyph = glyphOf(*element, atlas);
        // When a code occurs twice, the later element replaces the earlier glyph.
        font.glyphs[glyph.charID] = glyph;
    }
    for (const XmlNode* element : root.child("kernings").childrenNamed("kerning"))
        if (const auto second = font.glyphs.find(codeOf(*element, "second")); second != font.glyphs.end())
            second->second.addKerning(codeOf(*element, "first"), numberOf(*element, "amount"));
    return font;
}

} // namespace kiln
