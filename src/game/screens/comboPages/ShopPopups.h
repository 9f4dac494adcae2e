#pragma once

#include "game/TextKey.h"
#include "game/hud/popups/DorvPopup.h"

// The dialogs of the combo catalogue and of the remove-ads page.
namespace game {

/// Their base: a panel without a banner, on a backdrop that hides the page. Every button closes it.
class ShopPopup : public DorvPopup {
protected:
    explicit ShopPopup(std::string_view panel, bool isSilent = false);

    void addDismissButton(TextKey label, ButtonPosition position, std::function<void()> onDismiss);
    /// At the bottom right.
    void addAcceptButton(ButtonPtr button, std::function<void()> onAccept);

private:
    bool _isSilent;
};

/// A message and OK.
class NoticePopup : public ShopPopup {
public:
    explicit NoticePopup(TextKey message, std::function<void()> onDismiss = {});
};

struct Offer {
    TextKey pitch;
    int price = 0;
    /// Above the price. May be null.
    NodePtr item;
    bool isSilent = false;
    /// Has to spend the coins.
    std::function<void()> onAccept;
    std::function<void()> onDismiss;
};

/// Asks the player to confirm a purchase; or, when the coins are short, says by how many and offers only OK.
class OfferPopup : public ShopPopup {
public:
    explicit OfferPopup(const Offer& offer);
};

/// Shows a combo at work. With `onBuy`, it also has a button with the combo's price.
class PresentationPopup : public ShopPopup {
public:
    explicit PresentationPopup(int combo, std::function<void()> onBuy = {});
};

/// A price and a coin in the theme's text colour, as one picture.
std::shared_ptr<Picture> makePriceTag(int price, double size, double coinScale = 1);

} // namespace game
