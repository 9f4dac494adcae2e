/*
 * Shows a thank-you line when the profile already has ads off, and otherwise a pitch, a button and
 * a price. The choice is made once, in the constructor, so a purchase sets the flag, saves and
 * reopens the shop instead of changing this page.
 */
#include "game/screens/comboPages/PageRemoveAds.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/screens/comboPages/ShopPopups.h"

namespace game {
namespace {

constexpr double TEXT_HEIGHT = 80;
constexpr double PITCH_Y = 150;
constexpr double THANKS_Y = 230;
constexpr double BUTTON_Y = 250;
constexpr double PRICE_Y = 330;

} // namespace

PageRemoveAds::PageRemoveAds(ComboScreen& comboScreen) : ShopPage(comboScreen, REMOVE_ADS_TITLE) {
    if (player().isAdOff)
        addParagraph(ADS_REMOVED, THANKS_Y, TEXT_HEIGHT);
    else
        showSale();
}

void PageRemoveAds::showSale() {
    addParagraph(GET_RID_ADS, PITCH_Y, TEXT_HEIGHT);
    addOfferButton(labelledButton("BtnBigGold", Locale::text(BTN_REMOVE_ADS), TEXT_SIZE, OFFER_BUTTON), BUTTON_Y,
                   [this] { offer(); });
    placeCentered(*addChild(makePriceTag(Registry::removeAdPrice, TEXT_SIZE)), PRICE_Y);
}

void PageRemoveAds::offer() {
    // OfferPopup adds its accept button only when the coins cover the price, so a player who is
    // short never reaches buy().
    openPopup<OfferPopup>(
        Offer{.pitch = NO_ADS, .price = Registry::removeAdPrice, .isSilent = true, .onAccept = [this] { buy(); }});
}

void PageRemoveAds::buy() {
    _comboScreen.charge(Registry::removeAdPrice);
    player().isAdOff = true;
    saveAndReopenShop();
}

} // namespace game
