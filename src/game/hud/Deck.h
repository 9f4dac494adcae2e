#pragma once

#include "game/hud/kit/Widget.h"
#include "platform/scene/Picture.h"

namespace game {

/// The combos that the player has equipped: two by two in a level, in one row in a score-attack game.
class Deck : public Widget {
public:
    enum Type { FOR_LEVEL, FOR_GAME_MODE };

    explicit Deck(Type type = FOR_LEVEL);

    /// Shows the profile's deck as it is now.
    void updateDeck();

private:
    Point placeOfSlot(int slot, int nbSlots, double slotWidth) const;

    Type _type;
    std::shared_ptr<Picture> _footprint;
    std::shared_ptr<Container> _icons;
};

} // namespace game
