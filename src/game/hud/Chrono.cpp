/*
 * Counts down in whole tenths, so no rounding error builds up and the tests for zero and for full
 * seconds are exact. The owner's update calls drive it: each one that finds 100 ms gone takes a
 * single step, which redraws the value and may warn, beat or end the countdown.
 */
#include "game/hud/Chrono.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "platform/Runtime.h"

#include <cmath>
#include <cstdlib>

namespace game {
namespace {

constexpr int TENTHS_PER_SECOND = 10;
constexpr double STEP_MS = 100;
constexpr int WARNING_TENTHS = 100;
constexpr double BEAT_SCALE = 2;

std::string withOneDecimal(int nbTenths) {
    // The sign is added apart, because -5 tenths has a quotient of 0 and would lose its minus: it
    // gives "-0.5".
    const std::div_t time = std::div(std::abs(nbTenths), TENTHS_PER_SECOND);
    return (nbTenths < 0 ? "-" : "") + std::to_string(time.quot) + "." + std::to_string(time.rem);
}

} // namespace

Chrono::Chrono(double seconds) : Counter(Locale::text(HUD_TIME), {.size = 24, .top = 16}) {
    setCurrentTime(seconds);
}

void Chrono::update() {
    const Clock& clock = runtime().clock();
    if (!_isRunning || !clock.hasReached(_previousStepMs + STEP_MS))
        return;
    // Counting restarts from now, so a gap of 350 ms costs one tenth and is not caught up later.
    _previousStepMs = clock.runMs();
    step();
}

double Chrono::getRemainingTime() const {
    return static_cast<double>(_nbTenths) / TENTHS_PER_SECOND;
}

void Chrono::setCurrentTime(double seconds) {
    // Rounds to the nearest tenth: 2.96 seconds becomes 30 tenths, shown as "3.0".
    setTenths(static_cast<int>(std::lround(seconds * TENTHS_PER_SECOND)));
}

void Chrono::addTime(int seconds) {
    _nbTenths += seconds * TENTHS_PER_SECOND;
    // Adding 10 to 12.0 shows "22", and the next step "21.9"; adding 10 to 12.3 shows "22.3".
    const bool isWhole = _nbTenths % TENTHS_PER_SECOND == 0;
    show(isWhole ? std::to_string(_nbTenths / TENTHS_PER_SECOND) : withOneDecimal(_nbTenths));
}

void Chrono::dispose() {
    stop();
    Counter::dispose();
}

void Chrono::setTenths(int nbTenths) {
    _nbTenths = nbTenths;
    show(withOneDecimal(nbTenths));
}

void Chrono::step() {
    setTenths(_nbTenths - 1);
    // Sounds when a step lands on exactly 10.0, so a clock set to 10 seconds or less starts
    // without it.
    if (_nbTenths == WARNING_TENTHS)
        playSoundFx("sndTimeLimit");
    if (_nbTenths <= WARNING_TENTHS && _nbTenths % TENTHS_PER_SECOND == 0)
        beat(BEAT_SCALE);
    if (_nbTenths == 0) {
        // Stopping comes before the signal, so a listener can add time and start the clock again
        // without being overruled.
        stop();
        timerEnded.emit();
    }
}

} // namespace game
