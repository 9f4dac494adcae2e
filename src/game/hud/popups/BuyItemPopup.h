#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// Asks the player to confirm a purchase at the price that it shows. It refuses when the coins are short, but spends
/// none itself: that is for `onValidateCB` to do.
class BuyItemPopup : public DorvPopup {
public:
    /// A price that may change while the popup is open. It is asked when the popup opens, at each `updatePrice` and
    /// again at each press on the price, which it refuses if the price has changed.
    using Price = std::function<int()>;

    BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, int price,
                 std::function<void()> onValidateCB, std::function<void()> onCancelCB = {});
    BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, Price price,
                 std::function<void()> onValidateCB, std::function<void()> onCancelCB = {});

    /// Shows the price as it is now, and says whether it has changed. Once the popup is closed it does nothing.
    bool updatePrice();

    void dispose() override;

private:
    Price _price;
    int _shownPrice;
    ButtonPtr _priceButton;
};

} // namespace game
