/*
 * Draws the life count as hearts and runs the countdown to the next life. Each path ends in
 * catchUp: LifeRules brings the profile up to date and returns the seconds to wait, and
 * startCountdown redraws and restarts the timer from them. Ticks then update the text, or call
 * refresh when the count has parted from the clock.
 */
#include "game/hud/Lives.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "game/meta/LifeRules.h"
#include "kiln/core/Callbacks.h"
#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"

#include <cstdint>
#include <cstdlib>

namespace game {
namespace {

constexpr double FIRST_HEART_X = 192;
constexpr double HEART_PITCH = 20;
constexpr Point TEXT_POSITION = {0, 8};

} // namespace

Lives::Lives(std::optional<Rgb> textColor, std::function<void(const std::string&)> updateTimerTextCB,
             std::function<void()> updateNbLivesCB)
    : _updateTimerTextCB(std::move(updateTimerTextCB)), _updateNbLivesCB(std::move(updateNbLivesCB)) {
    for (int i = 0; i < Registry::MAX_NB_LIVES; ++i) {
        _hearts.push_back(add<KlnClip>(std::vector{themedArt("Life"), themedArt("Life", Look::Down)}));
        _hearts.back()->x = scaled(FIRST_HEART_X + HEART_PITCH * i);
    }
    _txtLife = addText(*this, "", {.size = 16, .color = textColor, .width = 480, .height = 40}, TEXT_POSITION);

    _timer.ticked.connect(*this, [this] { onTick(); });
    _timer.ended.connect(*this, [this] { onCountdownEnded(); });
    runtime().activated.connect(*this, [this] { refresh(); });
    // Calls catchUp, not refresh, so the count's callback is not called during construction. The
    // timer text's callback may be, through showCountdown.
    catchUp();
}

void Lives::refresh() {
    catchUp();
    callIfSet(_updateNbLivesCB);
}

void Lives::draw() {
    // With 3 lives, hearts 0 to 2 show frame 1, the Down art, and the others frame 0.
    for (int i = 0; i < std::ssize(_hearts); ++i)
        _hearts[i]->setCurrentFrame(i < player().latestNbLives ? 1 : 0);
}

void Lives::catchUp() {
    startCountdown(LifeRules::catchUp());
}

void Lives::startCountdown(int seconds) {
    draw();
    // Read after LifeRules::catchUp has run, so that the stamp belongs to the period now being
    // counted.
    _countedFrom = player().latestUpdateOnLives;
    _remainingSeconds = seconds;
    if (LifeRules::areLivesFull()) {
        _timer.stop();
        _txtLife->setText("");
        return;
    }
    _timer.start(1000, seconds);
    showCountdown();
}

void Lives::onTick() {
    --_remainingSeconds;
    // The countdown runs on the run time, which stands still while the machine sleeps and may part from the wall
    // clock in other ways. Within a second is only what the frames' pace accounts for.
    if (std::abs(std::int64_t{LifeRules::getRemainingSeconds(true)} - _remainingSeconds) > 1)
        refresh();
    else
        showCountdown();
}

void Lives::showCountdown() {
    const std::string time = KlnU::getTimeFromMS(_remainingSeconds * 1000.0);
    _txtLife->setText(Locale::text(NEXT_LIFE) + time);
    callIfSet(_updateTimerTextCB, time);
}

void Lives::onCountdownEnded() {
    // The stamp goes along so that a period which another row has credited can be told from one
    // still due. The catchUp that follows starts the next countdown, or clears the text if lives
    // are full.
    LifeRules::creditEndedPeriod(_countedFrom);
    catchUp();
    callIfSet(_updateNbLivesCB);
}

void Lives::dispose() {
    _timer.stop();
    _hearts.clear();
    Widget::dispose();
}

} // namespace game
