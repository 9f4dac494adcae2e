/*
 * Rewrites its text from the profile and the clock at each tick of a one-second timer, and reports
 * the gift at the first tick that finds it ready.
 */
#include "game/hud/rewards/GiftCountdown.h"

#include "game/Locale.h"
#include "game/meta/GiftTimer.h"
#include "kiln/core/Callbacks.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

std::string countdownText(GiftCountdown::Wording wording) {
    const std::string time = KlnU::getTimeFromMS(secondsUntilNextGift() * 1000);
    return wording == GiftCountdown::Wording::Sentence ? Locale::text(DR_COMPLETED) + time : time;
}

} // namespace

GiftCountdown::GiftCountdown(const TextStyle& style, std::function<void()> onGiftDue, Wording wording)
    : _wording(wording), _text(addText(*this, countdownText(wording), style)), _onGiftDue(std::move(onGiftDue)) {
    // The constructor itself never reports: a gift that is already due is announced by the first
    // tick.
    _timer.ticked.connect(*this, [this] { onTick(); });
    _timer.start(1000);
}

void GiftCountdown::onTick() {
    _text->setText(countdownText(_wording));
    if (!isGiftReady())
        return;
    // Stopped before the callback, so that no later tick reports the same gift again.
    _timer.stop();
    callIfSet(_onGiftDue);
}

void GiftCountdown::dispose() {
    _timer.stop();
    Widget::dispose();
}

} // namespace game
