#include "game/hud/popups/BuyItemPopup.h"

#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Callbacks.h"

namespace game {
namespace {

/// In the content area.
constexpr Point ITEM_CENTER = {0, 185};
constexpr double COIN_SCALE = 1.4;

} // namespace

BuyItemPopup::BuyItemPopup(std::string title, std::string content, const NodePtr& itemImage, int price,
                           std::function<void()> onValidateCB, std::function<void()> onCancelCB)
    : DorvPopup("PopupMedGraph", SHOP_DIALOG) {
    addTitle(std::move(title));
    addContent(std::move(content), {.size = 22, .height = 120});
    centerOn(*containerContent->addChild(itemImage), scaled(ITEM_CENTER));

    // A purchase closes the popup before the button's sound is due, so that only a refusal is heard.
    const auto buy = [this, price, onValidateCB = std::move(onValidateCB)] {
        if (player().totalCoins < price)
            return;
        callIfSet(onValidateCB);
        dispose();
    };
    addButton(priceButton("BtnBigGold", price, 32, COIN_SCALE), buy, BOTTOM_CENTER, {.sound = "sndUIBack"});
    addCloseButton(std::move(onCancelCB), {.closePopup = true});
    addTotalCoins();
}

} // namespace game
