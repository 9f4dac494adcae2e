/*
 * Lays a life count and three texts over a button, and shows either the countdown pair or the
 * "full" text. The count comes from the profile, the remaining time from the caller, and a full
 * count forces the "full" view.
 */
#include "game/hud/BtnLives.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/Skin.h"

namespace game {
namespace {

constexpr const char* NO_TIME = "-1";
constexpr double HEART_SHIFT = -40;
constexpr Point COUNT_POSITION = {14, 13};
constexpr Point LABEL_POSITION = {55, 1};
constexpr Point TIME_POSITION = {55, 22};
constexpr Point FULL_POSITION = {55, 12};
constexpr double TEXT_WIDTH = 84;

} // namespace

BtnLives::BtnLives() {
    const ButtonPtr button = addChild(makeButton("BtnMedBlack", {.scale = 1.25, .pressOffset = 4}));
    button->addImage(themedArt("IcoHeartBig"), KlnButton::ALL, {.xOffset = HEART_SHIFT});

    const auto addLine = [this](std::string text, double size, double height, Point position) {
        return addText(*this, std::move(text), {.size = size, .color = WHITE, .width = TEXT_WIDTH, .height = height},
                       position);
    };
    _count = addText(*this, "", {.size = 22, .color = WHITE, .width = 26, .height = 28}, COUNT_POSITION);
    _label = addLine(Locale::text(NEXT_LIFE), 11, 28, LABEL_POSITION);
    _time = addLine("", 15, 22, TIME_POSITION);
    _full = addLine(Locale::text(FULL_LIFE), 18, 28, FULL_POSITION);
    // The empty text picks the countdown view with a blank time. updateNbLives must come second,
    // so that a full count can still switch to the "full" view.
    updateTimer("");
    updateNbLives();
}

void BtnLives::updateTimer(const std::string& txtRemainingTime) {
    _full->isVisible = txtRemainingTime.find(NO_TIME) != std::string::npos;
    _label->isVisible = _time->isVisible = !_full->isVisible;
    _time->setText(txtRemainingTime);
}

void BtnLives::updateNbLives() {
    _count->setText(std::to_string(player().latestNbLives));
    // Below the maximum the view is left as it is until the next updateTimer call.
    if (player().latestNbLives >= Registry::MAX_NB_LIVES)
        updateTimer(NO_TIME);
}

} // namespace game
