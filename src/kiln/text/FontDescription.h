#pragma once

#include "kiln/text/KlnBitmapChar.h"

namespace kiln {

/// What a bitmap font is made of. Lengths are pixels of its atlas.
struct FontDescription {
    std::string name = "unknown";
    double size = 14;
    double lineHeight = 14;
    double tracking = 0;
    std::map<char32_t, KlnBitmapChar> glyphs;
};

/// Reads a description in the BMFont XML format and cuts its glyphs out of the atlas. A number that is missing counts
/// as 0. Throws XmlError for malformed XML, an absurd number or a glyph larger than the atlas.
FontDescription readFontDescription(std::string_view fontXml, const Bitmap& atlas);

} // namespace kiln
