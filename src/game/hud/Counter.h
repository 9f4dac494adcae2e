#pragma once

#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"

namespace game {

/// A number of the HUD under its title. Its bounds are those of a hidden footprint, which the screens lay out by.
class Counter : public Widget {
public:
    const std::string& valueText() const { return _value->text(); }
    /// 1 but during a pulse.
    double valueScale() const { return _pivot->scaleX; }

protected:
    /// In reference units.
    struct ValueLook {
        double size;
        double top;
    };

    /// The title may be empty.
    Counter(const std::string& title, const ValueLook& look);

    void show(std::string value) { _value->setText(std::move(value)); }

    /// Swells to that scale and shrinks again, until `stopPulse`.
    void startPulse(double scale);
    /// Jumps to that scale, then shrinks back.
    void beat(double scale);
    void stopPulse();

private:
    void drawValueFor(double scale);

    double _valueSize;
    /// What swells: its origin is the middle of the value.
    std::shared_ptr<Container> _pivot;
    std::shared_ptr<KlnText> _value;
};

/// The small heading of a part of the HUD, centred on that many reference units.
std::shared_ptr<KlnText> addHudTitle(Container& parent, const std::string& title, double width);

} // namespace game
