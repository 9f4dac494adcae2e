/*
 * Celebrates a win and turns what is left of the time or the moves into points. The constructor
 * does all the launching: sound, confetti, a flash of the board, then one delayed call per bonus
 * step. The number of steps is fixed there, so bonusSeconds() can be asked as soon as the object
 * exists.
 */
#include "game/screens/levels/WinSequence.h"

#include "game/Assets.h"
#include "game/Skin.h"
#include "game/hud/StarBar.h"
#include "game/hud/kit/Sparkles.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr int NB_CONFETTI = 50;
constexpr double CONFETTI_GRAVITY = 0.05;

constexpr double FLASH_DELAY = 0.1;
constexpr double FLASH_SECONDS = 0.4;
constexpr double FLASH_RISE = 4;
constexpr double FLASH_WHITENESS = 0.9;

constexpr double BONUS_STEP_SECONDS = 0.15;

} // namespace

WinSequence::WinSequence(GameScreen& screen, const Rect& objectiveArea) : _screen(screen) {
    playSound("sndWin");
    launchWinFX(objectiveArea);
    startBonus();
}

// With 12 moves left this is 1.8 seconds, when the last step falls due; with none left it is 0.
double WinSequence::bonusSeconds() const {
    return _nbBonusSteps * BONUS_STEP_SECONDS;
}

void WinSequence::launchWinFX(const Rect& area) {
    const auto confetti = addChild(makeBurst(themedArt("FXWin"), *this, area, NB_CONFETTI));
    confetti->properties.xVelocity = Range::around(scaled(4));
    confetti->properties.yVelocity = {scaled(-2), 0};
    confetti->properties.angularVelocity = {-2, 0};
    confetti->properties.lifeTime = {20, 45};
    confetti->yGravity = scaled(CONFETTI_GRAVITY);

    // The yoyo brings the board back to its place and colours after the flash.
    tween(_screen.gameMap(), FLASH_SECONDS)
        .delay(FLASH_DELAY)
        .by(Property::Y, -scaled(FLASH_RISE))
        .colorTo(ColorTransform::tint(WHITE, FLASH_WHITENESS))
        .yoyo();
}

void WinSequence::startBonus() {
    if (Chrono* chrono = _screen.chrono()) {
        // Part of a second earns nothing: 7.6 seconds left give 7 steps, and the clock is set to 7
        // so that it counts down to exactly 0.
        _nbBonusSteps = static_cast<int>(chrono->getRemainingTime());
        chrono->setCurrentTime(_nbBonusSteps);
    } else {
        _nbBonusSteps = _screen.moves()->nbMoves();
        _screen.moves()->disable();
    }
    for (int step = 1; step <= _nbBonusSteps; ++step)
        delayedCall(*this, step * BONUS_STEP_SECONDS, [this] { onDecrementRemaining(); });
}

void WinSequence::onDecrementRemaining() {
    if (Chrono* chrono = _screen.chrono()) {
        chrono->setCurrentTime(chrono->currentTime() - 1);
        _screen.addPoints(StarBar::SECOND_BAR_INCREMENT);
    } else {
        _screen.spendMove();
        _screen.addPoints(StarBar::HIT_BAR_INCREMENT);
    }
}

} // namespace game
