/*
 * Shows the stars won as a bar and a count, and makes the chest ready when they reach the goal.
 * The start, a landing star and a claim all go through showStars(), which keeps the bar, the text
 * and the remembered number in step. That number can lag behind the profile's while stars are
 * still flying in.
 */
#include "game/hud/rewards/BtnChestStar.h"

#include "game/Registry.h"
#include "game/hud/kit/ThemedBar.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr ChestDesign DESIGN = {.art = "ChestStar",
                                .pictureCenter = {119, 29},
                                .returnPoint = {114, 29},
                                .description = STARS,
                                .descriptionPosition = {4, 2},
                                .tapTextPosition = {11, 3},
                                .xBezierTop = 260,
                                .minCoins = Registry::MIN_COINS_CHEST_STARS,
                                .maxCoins = Registry::MAX_COINS_CHEST_STARS};

constexpr int GOAL = Registry::STAR_REQ_FOR_CHEST;
constexpr ThemedBar::Measures BAR_MEASURES = {.length = 60, .height = 16, .rim = 2};
constexpr Point BAR_POSITION = {24, 30};
constexpr double STAR_SCALE = 0.33;
constexpr int STAR_X = -18;
constexpr int STAR_Y = -5;
const TextStyle COUNT_STYLE = {.size = 14, .color = WHITE, .width = 90, .height = 30};
constexpr Point COUNT_POSITION = {8, 22};
constexpr double READY_DELAY = 0.5;

} // namespace

BtnChestStar::BtnChestStar(ChestActions actions, int removeProgressStars)
    : BtnChest(DESIGN, std::move(actions)), _bar(progress().add<ThemedBar>("StarChestBar", BAR_MEASURES)),
      _count(addText(progress(), "", COUNT_STYLE, COUNT_POSITION)) {
    _bar->setPosition(scaled(BAR_POSITION));
    _bar->addFront(themedArt("HUDStarOnResultScreen", {.scale = STAR_SCALE}), STAR_X, STAR_Y);
    // With 12 stars in the profile and 3 in flight it starts at 9; it never starts below 0.
    showStars(std::max(player().currentNbStars - removeProgressStars, 0));
}

void BtnChestStar::addStarFeedback() {
    showStars(std::min(_nbStarsShown + 1, GOAL));
}

void BtnChestStar::recordClaim() {
    // Stars beyond the goal are kept: with a goal of 20, a claim at 23 leaves 3.
    player().currentNbStars -= GOAL;
    showStars(player().currentNbStars);
}

void BtnChestStar::showStars(int nbStars) {
    _nbStarsShown = nbStars;
    _bar->setProgress(static_cast<double>(nbStars) / GOAL);
    _count->setText(std::to_string(nbStars) + "/" + std::to_string(GOAL));
    // Further stars may ask again once the goal is reached; changeToButton() ignores a chest that
    // is not waiting.
    if (nbStars >= GOAL)
        delayedCall(*this, READY_DELAY, [this] { changeToButton(); });
}

} // namespace game
