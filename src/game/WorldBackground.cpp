#include "game/WorldBackground.h"

#include "game/Registry.h"
#include "game/Skin.h"
#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/scene/Picture.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* SYMBOL = "BGWorld";
/// Dark enough for the light text of the dark themes, and a little blue.
constexpr ColorTransform NIGHT = {.redMultiplier = 0.36,
                                  .greenMultiplier = 0.42,
                                  .blueMultiplier = 0.5,
                                  .redOffset = -40,
                                  .greenOffset = -42,
                                  .blueOffset = -14};
/// In reference units.
constexpr double PIXEL_ART_GRID = 4;

double scaleThatCoversTheStage() {
    const ArtSymbol& art = runtime().art().symbol(SYMBOL);
    const Stage& stage = runtime().stage();
    return std::max(stage.stageWidth() / art.width, stage.stageHeight() / art.height);
}

/// Drawn at its final size, it stays sharp and costs a plain copy a frame. It is too large to keep in the cache.
BitmapPtr drawLandscape(int frame, const Theme& theme) {
    const int blockSize = theme.isPixelArt ? static_cast<int>(std::ceil(scaled(PIXEL_ART_GRID))) : 1;
    const BitmapPtr landscape = KlnSwf::getBmpAtFrame(SYMBOL, frame,
                                                      {.scale = scaleThatCoversTheStage() / blockSize,
                                                       .ignoreCaching = true,
                                                       .colorTransform = theme.isDark ? NIGHT : ColorTransform{},
                                                       .ignoreKlnCoreScale = true});
    return blockSize > 1 ? KlnU::getScaledBitmapData(*landscape, blockSize) : landscape;
}

} // namespace

void addWorldBackground(Container& root) {
    Registry::globalBG = root.add<Picture>();
    updateWorldBackground();
}

void updateWorldBackground() {
    const int frame = (player().lastUnlockedLevel + 1) / Registry::LEVEL_PACE_FOR_BG + 1;
    const std::string look = "landscape " + std::to_string(frame) + " in theme " + std::to_string(Skin::i());
    if (!Registry::globalBG || Registry::globalBG->name == look)
        return;
    Registry::globalBG->name = look;
    Registry::globalBG->bitmap = drawLandscape(frame, Skin::theme());
}

} // namespace game
