/*
 * Turns the bar's progress into a bonus by the division it has reached. In a Chrono game a
 * repeating timer lowers the progress while the gauge is active, but only as far as the end of the
 * first division, where the gauge also starts.
 */
#include "game/hud/Multiplier.h"

#include "game/Skin.h"

namespace game {
namespace {

using Bonuses = std::array<int, Multiplier::NB_DIVISIONS>;

constexpr Bonuses BONUSES = {1, 2, 4, 6, 10};
constexpr Bonuses TIMED_BONUSES = {1, 2, 5, 10, 25};
constexpr double DRAIN_INTERVAL_MS = 20;
constexpr double DRAIN_STEP = 0.001;
constexpr int FRAME_X = -6;
constexpr int FRAME_Y = -5;

// With 5 divisions, division 0 ends at 0.2 and division 4 at 1.
constexpr double endOfDivision(int division) {
    return (division + 1.0) / Multiplier::NB_DIVISIONS;
}

} // namespace

Multiplier::Multiplier(std::optional<GameType> gameType)
    : ThemedBar("ComboBar", {.length = 390, .height = 20, .rim = 4}), _isTimed(gameType == GameType::Chrono) {
    KlnBar::addFront(themedArt(_isTimed ? "ComboBarTimeTop" : "ComboBarTop"), FRAME_X, FRAME_Y);
    KlnBar::setProgress(endOfDivision(0));
    _drainTimer.ticked.connect(*this, [this] { drain(); });
    setActive(true);
}

void Multiplier::setActive(bool isActive) {
    _isActive = isActive;
    if (isActive && _isTimed)
        _drainTimer.start(DRAIN_INTERVAL_MS);
    else
        _drainTimer.stop();
}

int Multiplier::currentBonus() const {
    // A progress of 0.5 passes 0.2 and 0.4 but not 0.6, so division 2 gives 4, or 5 when timed.
    // Exactly 0.2 still counts as division 0.
    int division = 0;
    while (progress() > endOfDivision(division))
        ++division;
    return (_isTimed ? TIMED_BONUSES : BONUSES).at(division);
}

void Multiplier::dispose() {
    _drainTimer.stop();
    ThemedBar::dispose();
}

void Multiplier::drain() {
    if (progress() > endOfDivision(0))
        setProgress(progress() - DRAIN_STEP);
}

} // namespace game
