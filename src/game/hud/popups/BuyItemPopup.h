#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Asks the player to confirm a purchase. It refuses when the coins are short, but spends none itself: that is for
/// `onValidateCB` to do.
class BuyItemPopup : public DorvPopup {
public:
    BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, int price,
                 std::function<void()> onValidateCB, std::function<void()> onCancelCB = {});
};

} // namespace game
