#pragma once

#include "game/Registry.h"
#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"
#include "kiln/core/KlnClip.h"
#include "platform/time/Timer.h"

namespace game {

/// A row of hearts with the countdown to the next life. Lives come back only through a row: when it is built, when the
/// game returns to the foreground, when its countdown ends and when the wall clock has moved away from the countdown,
/// which it checks every second, whether it is shown or not.
class Lives : public Widget {
public:
    /// As wide as the reference area. The first callback gets the time text every second, the second is told when the
    /// count has changed.
    explicit Lives(std::optional<Rgb> textColor = std::nullopt,
                   std::function<void(const std::string&)> updateTimerTextCB = {},
                   std::function<void()> updateNbLivesCB = {});

    void draw();
    /// Credits the lives due by now and tells the count's callback, as a return to the foreground does.
    void refresh();
    void dispose() override;

private:
    void catchUp();
    void startCountdown(int seconds);
    void onTick();
    void showCountdown();
    void onCountdownEnded();

    std::vector<std::shared_ptr<KlnClip>> _hearts;
    std::shared_ptr<KlnText> _txtLife;
    std::function<void(const std::string&)> _updateTimerTextCB;
    std::function<void()> _updateNbLivesCB;
    Timer _timer;
    int _remainingSeconds = 0;
    /// The profile's time stamp when the countdown began. If it has moved since, another row has credited this period.
    double _countedFrom = 0;
};

} // namespace game
