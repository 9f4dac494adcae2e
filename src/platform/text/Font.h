#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/text/TextFormat.h"

#include <string_view>

namespace platform {

/// One typeface at one size and style. It measures and draws single lines.
class Font {
public:
    /// The font file's bytes must outlive the font. Throws std::runtime_error when they are no font.
    Font(std::string_view file, const FontStyle& style);
    ~Font();

    int lineHeight() const;
    /// Its letters stand well off the middle of its lines.
    bool hasMisleadingLineBox() const;
    bool hasGlyph(char32_t character) const;
    /// Whether its "…" stands clear above the baseline, where East Asian faces put it, rather than on it as in Latin
    /// text.
    bool hasRaisedEllipsis() const;
    int widthOf(std::u32string_view line) const;
    /// Draws the line with the top left of its line box at `position`.
    void draw(Bitmap& target, std::u32string_view line, Point position, Rgb color) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

} // namespace platform
