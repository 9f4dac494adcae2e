#include "game/WorldBackground.h"

#include "game/Registry.h"
#include "game/Skin.h"
#include "platform/Runtime.h"
#include "platform/scene/Picture.h"

namespace game {
namespace {

constexpr const char* SYMBOL = "BGWorld";
/// Dark enough for the light text of the dark themes, and a little blue.
constexpr ColorTransform NIGHT = {.redMultiplier = 0.16, .greenMultiplier = 0.19, .blueMultiplier = 0.27,
                                  .redOffset = 4, .greenOffset = 8, .blueOffset = 18};

double scaleThatCoversTheStage() {
    const ArtSymbol& art = runtime().art().symbol(SYMBOL);
    const Stage& stage = runtime().stage();
    return std::max(stage.stageWidth() / art.width, stage.stageHeight() / art.height);
}

} // namespace

void addWorldBackground(Container& root) {
    Registry::globalBG = root.add<Picture>();
    updateWorldBackground();
}

void updateWorldBackground() {
    if (!Registry::globalBG)
        return;
    const int frame = (player().lastUnlockedLevel + 1) / Registry::LEVEL_PACE_FOR_BG + 1;
    const bool isNight = Skin::theme().isDark;
    const std::string look = std::to_string(frame) + (isNight ? " by night" : " by day");
    if (Registry::globalBG->name == look)
        return;

    // Drawn at its final size, it stays sharp and costs a plain copy a frame. It is too large to keep in the cache.
    Registry::globalBG->name = look;
    Registry::globalBG->bitmap = KlnSwf::getBmpAtFrame(SYMBOL, frame,
                                                       {.scale = scaleThatCoversTheStage(),
                                                        .ignoreCaching = true,
                                                        .colorTransform = isNight ? NIGHT : ColorTransform{},
                                                        .ignoreKlnCoreScale = true});
}

} // namespace game
