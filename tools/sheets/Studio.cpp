/*
 * Turns symbol names into bitmaps at the studio's scale, and texts into bitmaps of their own size.
 * Themed drawing works out a frame number and passes it to frame, which does the rasterising.
 */
#include "Studio.h"

#include "EmbeddedAssets.h"
#include "platform/text/TextLayout.h"

using namespace platform;

namespace sheets {
namespace {

constexpr auto CAPTION_FONT = "fonts/dosis";
constexpr double CAPTION_SIZE = 13;
constexpr Argb LIGHT_GROUND = 0xFFD5DEE8;
constexpr Argb DARK_GROUND = 0xFF3A4456;

} // namespace

Studio::Studio(const FileSet& files, double scale) : _art(files), _scale(scale) {
    // Registered here because every caption asks for this font by name.
    _fonts.registerFont(CAPTION_FONT, embeddedAssets().read(CAPTION_FONT));
}

Bitmap Studio::frame(std::string_view symbol, int frame, double zoom) const {
    return _art.rasterise(symbol, frame, _scale * zoom);
}

Bitmap Studio::themed(std::string_view symbol, std::size_t theme, int state, double zoom) const {
    // The reverse of the contact sheet's sum: theme 2 of a symbol with 3 states, in state 1, is
    // frame 2 * 3 + 1 + 1 = 8.
    return frame(symbol, static_cast<int>(theme * _art.symbol(symbol).states.size()) + state + 1, zoom);
}

Bitmap Studio::caption(std::string_view text, Rgb color) {
    const TextLayout layout(_fonts, text, {.font = {.name = CAPTION_FONT, .size = CAPTION_SIZE}, .color = color});
    Bitmap picture(layout.width(), layout.height());
    layout.draw(picture, picture.rect());
    return picture;
}

Argb Studio::groundOf(std::size_t theme) const {
    const Bitmap panel = themed("BGHUD", theme);
    // The panel's middle pixel stands for the whole panel.
    return brightnessOf(panel.pixelAt(panel.width() / 2, panel.height() / 2)) > 128 ? LIGHT_GROUND : DARK_GROUND;
}

unsigned brightnessOf(Argb color) {
    // The weights add up to 1000, so white gives exactly 255. Alpha is ignored, and fractions are
    // dropped: pure green gives 149.
    return (299 * (color >> 16 & 0xFF) + 587 * (color >> 8 & 0xFF) + 114 * (color & 0xFF)) / 1000;
}

} // namespace sheets
