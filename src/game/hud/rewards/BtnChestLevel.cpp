#include "game/hud/rewards/BtnChestLevel.h"

#include "game/Locale.h"
#include "game/Registry.h"

namespace game {
namespace {

constexpr ChestDesign DESIGN = {.art = "ChestProgress",
                                .pictureCenter = {29, 29},
                                .returnPoint = {34, 29},
                                .description = OPENS_AT,
                                .descriptionPosition = {50, 5},
                                .tapTextPosition = {57, 3},
                                .xBezierTop = 220,
                                .minCoins = Registry::MIN_COINS_CHEST_LEVELS,
                                .maxCoins = Registry::MAX_COINS_CHEST_LEVELS};

constexpr int PACE = Registry::LEVEL_PACE_FOR_CHEST;
constexpr double LEVEL_SIZE = 16;
/// The wide pixel face fills the box at the size of the others, and French runs into the chest and the plate's edge.
constexpr double PIXEL_LEVEL_SIZE = 14;
constexpr Point LEVEL_POSITION = {50, 25};

TextStyle levelStyle() {
    return {.size = sizeForFace(LEVEL_SIZE, PIXEL_LEVEL_SIZE), .color = WHITE, .width = 90, .height = 30};
}

} // namespace

BtnChestLevel::BtnChestLevel(ChestActions actions) : BtnChest(DESIGN, std::move(actions)) {
    // As the map numbers them, from 1.
    const int levelNumber = player().lastUnlockedLevel + 1;
    const int nextOpening = (levelNumber / PACE + 1) * PACE;
    // Past the last level's chest, the plate promises no level that cannot come.
    if (nextOpening <= Registry::nbLevels + 1)
        addText(progress(), Locale::text(LEVEL_LOWER) + " " + std::to_string(nextOpening), levelStyle(),
                LEVEL_POSITION);
    else
        hideDescription();
    if (levelNumber >= player().latestClaimedChestLevel + PACE) {
        progress().isVisible = false;
        changeToButton();
    }
}

void BtnChestLevel::recordClaim() {
    player().latestClaimedChestLevel += PACE;
}

} // namespace game
