/*
 * Builds the names of themed pictures from a tile's type or special state and fetches them,
 * choosing the colour-blind variant where the profile asks for it.
 */
#include "game/tilemap/TileArt.h"

#include "game/Registry.h"
#include "game/tilemap/rules/TileState.h"

namespace game {
namespace {

constexpr double COMBO_MARK_SCALE = 0.8;
constexpr double COMBO_MARK_SCALE_OVER_GLYPH = 0.55;

// The setting is read at the call, so pictures already on display change only when they are
// fetched again, as the updateDalto methods do.
std::string variantOf(const std::string& prefix) {
    return player().isColorBlind ? prefix + "Dalto" : prefix;
}

// Type 3 gives "Tile3", or "TileDalto3" in colour-blind mode; the callers append their suffix
// after that.
std::string tileSymbol(int type) {
    return variantOf("Tile") + (type == GREY ? "Grey" : std::to_string(type));
}

} // namespace

BitmapPtr tileArt(int type, Look look) {
    return themedArt(tileSymbol(type), look);
}

BitmapPtr flashArt(int color) {
    return themedArt(tileSymbol(color) + "BG");
}

BitmapPtr tileFxArt(int type, double scale) {
    return themedArt(tileSymbol(type) + "FX", {.scale = scale});
}

BitmapPtr screwsArt(int nbScrews) {
    return themedArt(variantOf("TileScrewed") + std::to_string(nbScrews));
}

BitmapPtr comboMarkArt(int combo) {
    return themedArt("Combo" + std::to_string(combo),
                     {.scale = player().isColorBlind ? COMBO_MARK_SCALE_OVER_GLYPH : COMBO_MARK_SCALE});
}

} // namespace game
