#include "game/hud/Counter.h"

#include "game/hud/kit/Pictures.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double WIDTH = 105;
constexpr double VALUE_HEIGHT = 40;
constexpr double TITLE_SIZE = 12;
constexpr double TITLE_HEIGHT = 16;
constexpr double PULSE_SECONDS = 0.5;

} // namespace

Counter::Counter(const std::string& title, const ValueLook& look) {
    addFootprint(*this, "HUDInfoBG");
    if (!title.empty())
        addHudTitle(*this, title, WIDTH);
    _value = addText(*this, "", {.size = look.size, .width = WIDTH, .height = VALUE_HEIGHT}, {0, look.top});
    _valuePosition = _value->position();
}

void Counter::startPulse(const Swell& swell) {
    stopPulse();
    tween(*_value, PULSE_SECONDS).moveBy(scaled(swell.shift)).scaleTo(swell.scale).yoyo(Tween::FOREVER);
}

void Counter::beat(const Swell& swell) {
    _value->setScale(swell.scale);
    _value->setPosition(_valuePosition + scaled(swell.shift));
    tween(*_value, PULSE_SECONDS).moveTo(_valuePosition).scaleTo(1);
}

void Counter::stopPulse() {
    stopTweens(*_value);
    _value->setScale(1);
    _value->setPosition(_valuePosition);
}

std::shared_ptr<KlnText> addHudTitle(Container& parent, const std::string& title, double width) {
    return addText(parent, title, {.size = TITLE_SIZE, .width = width, .height = TITLE_HEIGHT});
}

} // namespace game
