#pragma once

#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Widget.h"
#include "game/meta/BoosterType.h"
#include "kiln/fx/KlnEmitter.h"

namespace game {

/// One slot of the booster bar: a button with its stock on a badge. It shows nothing while the booster is locked.
class Booster : public Widget {
public:
    /// It takes its place in a bar of that many pixels, and its stock from the profile.
    Booster(BoosterType type, double barWidth);

    /// On its button, or on its description.
    Signal<> tapped;

    BoosterType type() const { return _type; }
    int typeIndex() const { return game::indexOf(_type); }
    KlnButton& button() const { return *_button; }
    bool isSelected() const { return _isSelected; }

    /// As shown: the profile may be ahead of it while a reward is on its way.
    int quantity() const { return _quantity; }
    /// Shows it, writes it to the profile and saves.
    void setQuantity(int quantity);

    /// Moves to the first slot and describes itself over the other two.
    void select();
    /// Back in its own slot, visible and unselected.
    void reset();
    /// A burst of particles over the button.
    void playFX();

private:
    void addBadge();
    void centerOnBadge(KlnText& text) const;
    void displayDesc();
    double slotX(int index) const;

    BoosterType _type;
    double _barWidth;
    int _quantity = 0;
    bool _isSelected = false;
    ButtonPtr _button;
    std::shared_ptr<Container> _badge;
    std::shared_ptr<KlnText> _count;
    std::shared_ptr<KlnText> _plus;
    /// Only there while it shows, since it would otherwise widen the bar's bounds.
    std::shared_ptr<Container> _description;
    std::shared_ptr<KlnEmitter> _burst;
};

/// One of a booster's texts: "BOOST_NAME_" gives its name.
const std::string& boosterText(const std::string& keyPrefix, BoosterType type);

} // namespace game
