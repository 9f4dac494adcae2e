/*
 * Opens a font through SDL_ttf, measures lines and draws them onto bitmaps. The constructor turns
 * the pixel size into points, applies the style and works out once what the getters later report.
 * Measuring and drawing cut a line into the same runs and add the letter spacing after each, so
 * that the two follow the same rules.
 */
#include "platform/text/Font.h"

#include "platform/core/Strings.h"
#include "platform/gfx/SdlSurface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// SDL_ttf takes whole point sizes; at 9 dots an inch a point is an eighth of a pixel.
constexpr int DPI = 9;
// This is 8, so a size of 12.5 pixels becomes exactly 100 points, and sizes can be told apart down
// to an eighth of a pixel.
constexpr double POINTS_PER_PIXEL = 72.0 / DPI;
constexpr double MAX_SIZE = 1000;
/// Lines are kept narrower than the largest bitmap; nobody can read what lies beyond.
constexpr double MAX_LINE_WIDTH = Bitmap::MAX_SIDE;

/// SDL_ttf counts its users, so every font holds the library open for itself.
struct Library {
    // If this throws, the destructor does not run, so a failed start is not matched by a TTF_Quit.
    Library() {
        if (TTF_Init() != 0)
            throw sdl::failure("Cannot start the text engine");
    }
    ~Library() { TTF_Quit(); }
};

} // namespace

struct Font::Face {
    // Must stay above the font: members die in reverse order, and the font has to be closed while
    // the library is still open.
    Library library;
    Handle<TTF_Font, TTF_CloseFont> font;
    bool hasKerning = true;
    /// In pixels.
    int letterSpacing = 0;
    bool hasRaisedEllipsis = false;
    bool hasMisleadingLineBox = false;

    // Both heights are measured upwards from the baseline. With a full stop that reaches up to 2,
    // an ellipsis whose lowest dot edge is at 5 is raised, and one that starts at 0 is not.
    bool findsRaisedEllipsis() const {
        int ellipsisBottom = 0;
        int stopTop = 0;
        return TTF_GlyphIsProvided32(font.get(), U'…') != 0 &&
               TTF_GlyphMetrics32(font.get(), U'…', nullptr, nullptr, &ellipsisBottom, nullptr, nullptr) == 0 &&
               TTF_GlyphMetrics32(font.get(), U'.', nullptr, nullptr, nullptr, &stopTop, nullptr) == 0 &&
               ellipsisBottom >= stopTop;
    }

    /// SDL_ttf's shaper kerns whatever it is given, so unkerned text goes to it one character at a time.
    std::vector<std::string> runsOf(std::u32string_view line) const {
        std::vector<std::string> runs;
        // Fixed before the loop, because the line shrinks as it goes. A kerned line is a single
        // run, an unkerned one has a run for each character, and an empty line has none.
        const std::size_t runLength = hasKerning ? line.size() : 1;
        for (; !line.empty(); line.remove_prefix(runLength))
            runs.push_back(encodeUtf8(line.substr(0, runLength)));
        return runs;
    }

    int widthOf(const std::string& run) const {
        int width = 0;
        TTF_SizeUTF8(font.get(), run.c_str(), &width, nullptr);
        // Letter spacing other than 0 switches kerning off, so a spaced run is one character and
        // the last character gets its space too.
        return width + letterSpacing;
    }
};

Font::Font(std::string_view file, const FontStyle& style) : _face(std::make_unique<Face>()) {
    // The comparison is written this way round so that NaN also ends up as 1.
    const double size = style.size >= 1 ? std::min(style.size, MAX_SIZE) : 1;
    const int points = static_cast<int>(std::lround(size * POINTS_PER_PIXEL));
    // SDL_TRUE hands the stream over to SDL_ttf, which closes it, even when opening fails.
    _face->font.reset(TTF_OpenFontDPIRW(sdl::streamOver(file), SDL_TRUE, points, DPI, DPI));
    TTF_Font* font = _face->font.get();
    if (!font)
        throw sdl::failure("Cannot open the font " + style.name);

    _face->hasKerning = style.hasKerning && style.letterSpacing == 0;
    // Cut towards zero: a sixteenth of an em gives 1 pixel at size 20 but 0 at size 12, where the
    // text is still unkerned.
    _face->letterSpacing = static_cast<int>(size * style.letterSpacing);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(font, (style.isBold ? TTF_STYLE_BOLD : 0) | (style.isItalic ? TTF_STYLE_ITALIC : 0) |
                               (style.isUnderlined ? TTF_STYLE_UNDERLINE : 0));
    _face->hasRaisedEllipsis = _face->findsRaisedEllipsis();
    _face->hasMisleadingLineBox = style.hasMisleadingLineBox;
}

Font::~Font() = default;

int Font::lineHeight() const {
    return TTF_FontHeight(_face->font.get());
}

bool Font::hasMisleadingLineBox() const {
    return _face->hasMisleadingLineBox;
}

bool Font::hasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(_face->font.get(), character) != 0;
}

bool Font::hasRaisedEllipsis() const {
    return _face->hasRaisedEllipsis;
}

int Font::widthOf(std::u32string_view line) const {
    int width = 0;
    for (const std::string& run : _face->runsOf(line))
        width += _face->widthOf(run);
    return width;
}

void Font::draw(Bitmap& target, std::u32string_view line, Point position, Rgb color) const {
    // Drops half of the characters, rounded up, until the rest fits. The rounding lets even a
    // single character go, and an empty line has width 0, so the loop ends.
    while (widthOf(line) > MAX_LINE_WIDTH)
        line.remove_suffix((line.size() + 1) / 2);
    // The casts keep the low 8 bits, so 0xFF8000 gives red 255, green 128 and blue 0.
    const SDL_Color ink{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
                        255};
    for (const std::string& run : _face->runsOf(line)) {
        // A run without width gives no surface.
        if (const sdl::Surface glyphs{TTF_RenderUTF8_Blended(_face->font.get(), run.c_str(), ink)}) {
            target.drawAt(sdl::toBitmap(*glyphs), position);
            position.x += glyphs->w + _face->letterSpacing;
        }
    }
}

} // namespace platform
