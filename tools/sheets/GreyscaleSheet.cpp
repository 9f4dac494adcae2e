/*
 * Fills a grid with the colour-blind tiles, one row per theme and one block of columns per
 * overlay, then turns the finished picture grey. What can still be told apart there does not
 * depend on hue.
 */
#include "GreyscaleSheet.h"

#include "TileGrid.h"

using namespace platform;

namespace sheets {
namespace {

constexpr int NB_COLORS = 5;
constexpr Argb GROUND = 0xFF505050;
// Each entry takes NB_COLORS columns; the nameless first one leaves its tiles bare.
const std::vector<Overlay> OVERLAYS = {{}, {"TileScrewedDalto4"}, {"Combo2", 0.5}, {"ComboAny"}, {"TileTire1"}};

/// For an opaque picture.
Bitmap withoutHues(Bitmap picture) {
    // The product repeats one byte in red, green and blue: a brightness of 0x80 becomes 0x808080.
    for (Pixel& pixel : picture.editPixels())
        pixel = withAlpha(brightnessOf(pixel) * 0x010101);
    return picture;
}

} // namespace

Bitmap drawGreyscaleSheet(const Studio& studio) {
    const int nbThemes = static_cast<int>(studio.manifest().themes.size());
    const int nbColumns = NB_COLORS * static_cast<int>(OVERLAYS.size());
    TileGrid grid(studio, nbColumns, nbThemes, GROUND);
    for (int theme = 0; theme < nbThemes; ++theme)
        for (int column = 0; column < nbColumns; ++column) {
            // Column 7 shows colour 7 % 5 = 2 under overlay 7 / 5 = 1.
            grid.put(studio.themed("TileDalto" + std::to_string(column % NB_COLORS), theme), column, theme);
            if (const Overlay& overlay = OVERLAYS[column / NB_COLORS]; !overlay.symbol.empty())
                grid.put(studio.themed(overlay.symbol, theme, 0, overlay.zoom), column, theme);
        }
    return withoutHues(grid.picture());
}

} // namespace sheets
