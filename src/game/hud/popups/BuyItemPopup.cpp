#include "game/hud/popups/BuyItemPopup.h"

#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Callbacks.h"

#include <utility>

namespace game {
namespace {

/// In the content area.
constexpr Point ITEM_CENTER = {0, 185};
constexpr double PRICE_SIZE = 32;
constexpr double COIN_SCALE = 1.4;

} // namespace

BuyItemPopup::BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, int price,
                           std::function<void()> onValidateCB, std::function<void()> onCancelCB)
    : BuyItemPopup(std::move(title), std::move(content), itemImage, Price([price] { return price; }),
                   std::move(onValidateCB), std::move(onCancelCB)) {}

BuyItemPopup::BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, Price price,
                           std::function<void()> onValidateCB, std::function<void()> onCancelCB)
    : DorvPopup("PopupMedGraph", SHOP_DIALOG), _price(std::move(price)), _shownPrice(_price()) {
    addTitle(std::move(title));
    addContent(std::move(content), {.size = 22, .height = 120});
    centerOn(*containerContent->addChild(itemImage), scaled(ITEM_CENTER));

    // A purchase closes the popup before the button's sound is due, so that only a refusal is heard. A price that has
    // changed since it was last shown is refused too: the press was for the old one, and the new one shows now.
    const auto buy = [this, onValidateCB = std::move(onValidateCB)] {
        if (updatePrice() || player().totalCoins < _shownPrice)
            return;
        callIfSet(onValidateCB);
        dispose();
    };
    _priceButton = priceButton("BtnBigGold", _shownPrice, PRICE_SIZE, COIN_SCALE);
    addButton(_priceButton, buy, BOTTOM_CENTER, {.sound = "sndUIBack"});
    addCloseButton(std::move(onCancelCB), {.closePopup = true});
    addTotalCoins();
}

bool BuyItemPopup::updatePrice() {
    if (!_priceButton)
        return false;
    const int price = _price();
    if (price == std::exchange(_shownPrice, price))
        return false;
    showPrice(*_priceButton, price, PRICE_SIZE, COIN_SCALE);
    return true;
}

void BuyItemPopup::dispose() {
    _price = {};
    _priceButton = nullptr;
    DorvPopup::dispose();
}

} // namespace game
