#include "game/Skin.h"

#include "game/Assets.h"
#include "platform/Runtime.h"

namespace game {
namespace {

constexpr Rgb MIST = 0xC8E0E0;
constexpr Rgb BLACK = 0x000000;
// Not quite opaque, because opaque white means "no backdrop" to a popup.
constexpr Argb DAY = 0xFEFFFFFF;
constexpr Argb NIGHT = 0xFE21303F;

/// By art index.
constexpr std::array<Theme, Skin::NB_THEMES> THEME_TABLE = {{
    {Assets::Monof, SLATE, BLACK, 3, 2, DAY},                  // Candy
    {Assets::Station, MIST, SLATE, 3.5, 2, NIGHT, true},       // Neon
    {Assets::PixelFont, SLATE, BLACK, 0, 2, DAY, false, true}, // Pixel day
    {Assets::PixelFont, MIST, SLATE, 0, 2, NIGHT, true, true}, // Pixel night
    {Assets::Station, SLATE, SLATE, 4.8, 2, DAY},              // Gems
    {Assets::Station, SLATE, BLACK, 5.75, -4, DAY},            // Jelly
    {Assets::Station, SLATE, SLATE, 5.75, -4, DAY},            // Toy blocks
}};

} // namespace

const Theme& Skin::theme() {
    return THEME_TABLE.at(_i);
}

BitmapPtr themedArt(std::string_view symbol, Look look, const RasterOptions& options) {
    const ArtSymbol& art = runtime().art().symbol(symbol);
    const int nbLooks = static_cast<int>(art.states.size());
    const int firstFrame = art.themes.size() > 1 ? Skin::i() * nbLooks + 1 : 1;
    return KlnSwf::getBmpAtFrame(symbol, firstFrame + std::min(static_cast<int>(look), nbLooks - 1), options);
}

BitmapPtr themedArt(std::string_view symbol, const RasterOptions& options) {
    return themedArt(symbol, Look::Up, options);
}

} // namespace game
