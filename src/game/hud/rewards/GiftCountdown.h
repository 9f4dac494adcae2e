#pragma once

#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"
#include "platform/time/Timer.h"

namespace game {

/// A text that tells when the next gift comes. It reads the wall clock every second, shown or not, so it stays right
/// when the device sleeps or its clock is changed.
class GiftCountdown : public Widget {
public:
    enum class Wording { Sentence, TimeOnly };

    /// `onGiftDue` is called once.
    GiftCountdown(const TextStyle& style, std::function<void()> onGiftDue, Wording wording = Wording::Sentence);

    void dispose() override;

private:
    void onTick();

    Wording _wording;
    std::shared_ptr<KlnText> _text;
    std::function<void()> _onGiftDue;
    Timer _timer;
};

} // namespace game
