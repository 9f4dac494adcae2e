#pragma once

#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"

namespace game {

/// A number of the HUD under its title. Its bounds are those of a hidden footprint, which the screens lay out by.
class Counter : public Widget {
public:
    const KlnText& valueText() const { return *_value; }

protected:
    /// In reference units.
    struct ValueLook {
        double size;
        double top;
    };

    /// The title may be empty.
    Counter(const std::string& title, const ValueLook& look);

    void show(std::string value) { _value->setText(std::move(value)); }

    /// How a value swells: its scale, and the shift in reference units that keeps it over its place.
    struct Swell {
        double scale;
        Point shift;
    };

    /// Swells and shrinks until `stopPulse`.
    void startPulse(const Swell& swell);
    /// Swells at once, then shrinks back.
    void beat(const Swell& swell);
    void stopPulse();

private:
    std::shared_ptr<KlnText> _value;
    Point _valuePosition;
};

/// The small heading of a part of the HUD, centred on that many reference units.
std::shared_ptr<KlnText> addHudTitle(Container& parent, const std::string& title, double width);

} // namespace game
