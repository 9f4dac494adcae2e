#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Asks the player to rate the game, and on a yes opens its page in the store.
class RatingPopup : public DorvPopup {
public:
    RatingPopup(std::string title, std::string content);

    /// Also hands the pointer back to the screen's pieces, should its host have taken it from them.
    void dispose() override;
};

} // namespace game
