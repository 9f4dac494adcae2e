/*
 * Builds the dialogs on one base, which makes every button close its popup and picks the sounds
 * from the silent flag. The offer decides at construction, from the coins held at that moment,
 * between a confirmation with two buttons and a shortfall message with one. The presentation
 * decides by whether it was given a buy callback. No dialog spends coins itself: that is left to
 * the callbacks.
 */
#include "game/screens/comboPages/ShopPopups.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/demos/DemoCombo.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr double LABEL_SIZE = 30;
constexpr TextStyle MESSAGE = {.size = 24, .height = 204};
constexpr int MESSAGE_Y = 30;

// Tops, from that of the panel.
constexpr TextStyle PITCH = {.size = 24, .height = 100};
constexpr int PITCH_Y = 14;
constexpr int ITEM_Y = 120;
constexpr int PRICE_UNDER_ITEM_Y = 180;
constexpr int PRICE_ALONE_Y = 150;
constexpr double PRICE_SIZE = 40;
constexpr double PRICE_COIN_SCALE = 1.5;

/// From the panel's centre.
constexpr double DEMONSTRATION_Y = -30;

std::string shortfallText(int nbMissing) {
    // The parts are joined as they are, so any space around the number has to come from the two
    // texts.
    return Locale::text(YOU_NEED) + KlnU::getComaFormat(nbMissing) + Locale::text(MORE_COINS);
}

} // namespace

ShopPopup::ShopPopup(std::string_view panel, bool isSilent)
    : DorvPopup(panel, {.heightTitleZone = 0, .bgColor = Skin::theme().bgColor, .addBlueBanner = false}),
      _isSilent(isSilent) {}

// `onDismiss` may be empty, as it is from PresentationPopup.
void ShopPopup::addDismissButton(TextKey label, ButtonPosition position, std::function<void()> onDismiss) {
    addButton(labelledButton("BtnBigBlue", Locale::text(label), LABEL_SIZE), std::move(onDismiss), position,
              {.closePopup = true, .sound = _isSilent ? "" : "sndUIBack"});
}

void ShopPopup::addAcceptButton(ButtonPtr button, std::function<void()> onAccept) {
    addButton(std::move(button), std::move(onAccept), BOTTOM_RIGHT,
              {.closePopup = true, .sound = _isSilent ? "" : "sndUIBtnClick"});
}

NoticePopup::NoticePopup(TextKey message, std::function<void()> onDismiss) : ShopPopup("PopupGraph") {
    addContent(Locale::text(message), MESSAGE, MESSAGE_Y);
    addDismissButton(OK, BOTTOM_CENTER, std::move(onDismiss));
}

OfferPopup::OfferPopup(const Offer& offer) : ShopPopup("PopupGraph", offer.isSilent) {
    addTotalCoins();
    if (offer.item)
        addDisplayObject(offer.item, {.y = ITEM_Y});
    addDisplayObject(makePriceTag(offer.price, PRICE_SIZE, PRICE_COIN_SCALE),
                     {.y = offer.item ? PRICE_UNDER_ITEM_Y : PRICE_ALONE_Y});

    // With a price of 500 and 380 coins, 120 are missing and the shortfall shows. With exactly 500
    // the difference is 0, which is not above 0, so the purchase is offered.
    if (const int nbMissing = offer.price - player().totalCoins; nbMissing > 0) {
        addContent(shortfallText(nbMissing), PITCH, PITCH_Y);
        // This branch adds no accept button, so `onAccept` cannot run; `onDismiss` is wired in
        // both.
        addDismissButton(OK, BOTTOM_CENTER, offer.onDismiss);
    } else {
        addContent(Locale::text(offer.pitch), PITCH, PITCH_Y);
        addDismissButton(CANCEL, BOTTOM_LEFT, offer.onDismiss);
        addAcceptButton(labelledButton("BtnBigGreen", Locale::text(GET_IT), LABEL_SIZE), offer.onAccept);
    }
}

PresentationPopup::PresentationPopup(int combo, std::function<void()> onBuy) : ShopPopup("PopupBigGraph") {
    add<DemoCombo>(combo)->y = scaled(DEMONSTRATION_Y);
    addTotalCoins();
    // Alone, the button stands in the middle; it moves left only to make room for the price
    // button. `onBuy` is tested here and just below before it is moved away, since a moved-from
    // function has no state to rely on.
    addDismissButton(CANCEL, onBuy ? BOTTOM_LEFT : BOTTOM_CENTER, {});
    if (onBuy)
        addAcceptButton(priceButton("BtnBigGold", Registry::comboPrices.at(combo), LABEL_SIZE), std::move(onBuy));
}

std::shared_ptr<Picture> makePriceTag(int price, double size, double coinScale) {
    return std::make_shared<Picture>(
        textWithIcon(KlnU::getComaFormat(price), themedArt("Coin", {.scale = coinScale}), {.size = size}));
}

} // namespace game
