#include "game/hud/rewards/GiftCountdown.h"

#include "game/Locale.h"
#include "game/meta/GiftTimer.h"
#include "kiln/core/Callbacks.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

std::string countdownText() {
    return Locale::text(DR_COMPLETED) + KlnU::getTimeFromMS(secondsUntilNextGift() * 1000);
}

} // namespace

GiftCountdown::GiftCountdown(const TextStyle& style, std::function<void()> onGiftDue)
    : _text(addText(*this, countdownText(), style)), _onGiftDue(std::move(onGiftDue)) {
    _timer.ticked.connect(*this, [this] { onTick(); });
    _timer.start(1000);
}

void GiftCountdown::onTick() {
    _text->setText(countdownText());
    if (!isGiftReady())
        return;
    _timer.stop();
    callIfSet(_onGiftDue);
}

void GiftCountdown::dispose() {
    _timer.stop();
    Widget::dispose();
}

} // namespace game
