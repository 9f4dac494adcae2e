#pragma once

#include "game/screens/tutos/overlays/MoveOverlay.h"

namespace game {

/// Has the player make the combo that the level gives, then shows where the HUD lists the deck.
class TutoComboInGame : public MoveOverlay {
public:
    explicit TutoComboInGame(LevelScreen& level);

private:
    void onCombo();
    void onEndCombo();

    /// Placed before the HUD starts to slide in.
    Hole _deckHole;
};

} // namespace game
