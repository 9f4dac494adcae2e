/*
 * Shows a value on a HUD plate and animates it by scaling a pivot that holds the text. Before
 * growing, the text is redrawn at the largest scale it will reach, and stopPulse brings both pivot
 * and text back to normal size.
 */
#include "game/hud/Counter.h"

#include "game/hud/kit/Pictures.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double WIDTH = 105;
constexpr double VALUE_HEIGHT = 40;
constexpr double TITLE_SIZE = 12;
constexpr double TITLE_HEIGHT = 18;
constexpr double PULSE_SECONDS = 0.5;

} // namespace

Counter::Counter(const std::string& title, const ValueLook& look) : _valueSize(look.size), _pivot(add<Container>()) {
    addFootprint(*this, "HUDInfoBG");
    if (!title.empty())
        addHudTitle(*this, title, WIDTH);
    // The pivot sits at the centre of the value's box, so scaling grows the text evenly around it.
    // With a top of 16 it lies 36 units down.
    _pivot->setPosition(scaled({WIDTH / 2, look.top + VALUE_HEIGHT / 2}));
    drawValueFor(1);
}

void Counter::startPulse(double scale) {
    stopPulse();
    drawValueFor(scale);
    tween(*_pivot, PULSE_SECONDS).scaleTo(scale).yoyo(Tween::FOREVER);
}

void Counter::beat(double scale) {
    drawValueFor(scale);
    _pivot->setScale(scale);
    // The beat jumps to full size at once and shrinks back; stopPulse then redraws the text for
    // scale 1.
    tween(*_pivot, PULSE_SECONDS).scaleTo(1).onComplete(*this, [this] { stopPulse(); });
}

void Counter::stopPulse() {
    stopTweens(*_pivot);
    _pivot->setScale(1);
    drawValueFor(1);
}

/// A text that is drawn at its largest and shown reduced stays sharp all through a pulse.
void Counter::drawValueFor(double scale) {
    std::string text = _value ? _value->text() : "";
    discard(_value);
    _value = addText(*_pivot, std::move(text),
                     {.size = _valueSize * scale, .width = WIDTH * scale, .height = VALUE_HEIGHT * scale});
    // This undoes the larger drawing while the pivot is at 1. For scale 2, a text of size 24 is
    // drawn at 48 and shown at half, so a pivot at 2 shows it exactly as drawn.
    _value->setScale(1 / scale);
    centerOn(*_value, {});
}

std::shared_ptr<KlnText> addHudTitle(Container& parent, const std::string& title, double width) {
    return addText(parent, title, {.size = TITLE_SIZE, .width = width, .height = TITLE_HEIGHT});
}

} // namespace game
