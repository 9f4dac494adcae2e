/*
 * Looks up a pack's quantity and price in the Registry tables, draws them on a card and hands both
 * to the callback when the price button is clicked.
 */
#include "game/hud/BoosterPack.h"

#include "game/Registry.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

constexpr double PICTURE_SCALE = 0.75;
constexpr double PICTURE_CENTER_Y = 39;
constexpr Point QUANTITY_POSITION = {0, 66};
constexpr double QUANTITY_HEIGHT = 34;
constexpr Point BUTTON_POSITION = {10, 100};

PackOffer offerOf(BoosterType type, int index) {
    // Type index 1 and pack index 2 give row 5: 6 boosters for 500 coins. The pack index must stay
    // below NB_SIZES, since 3 would read the next type's first row.
    const int row = indexOf(type) * BoosterPack::NB_SIZES + index;
    return {.quantity = Registry::packQuantities.at(row), .price = Registry::packPrices.at(row)};
}

} // namespace

BoosterPack::BoosterPack(BoosterType type, int index, std::function<void(PackOffer)> onBuyCB) {
    const PackOffer offer = offerOf(type, index);
    const double cardWidth = addPicture(*this, "BGBuyPack")->width();

    const auto picture =
        addPicture(*this, "PackBooster" + nameOf(type) + std::to_string(index), {}, {.scale = PICTURE_SCALE});
    centerOn(*picture, {cardWidth / 2, scaled(PICTURE_CENTER_Y)});
    addText(*this, "x" + std::to_string(offer.quantity),
            {.size = 22, .color = WHITE, .bold = true, .width = inUnits(cardWidth), .height = QUANTITY_HEIGHT},
            QUANTITY_POSITION);

    const ButtonPtr button = addChild(priceButton("BtnSmallGold", offer.price, 22));
    button->setPosition(scaled(BUTTON_POSITION));
    // The handler keeps its own copy of the offer and the callback. The callback must be set,
    // because calling an empty std::function throws.
    button->on(EventType::Click, *this, [offer, onBuyCB = std::move(onBuyCB)] { onBuyCB(offer); });
}

} // namespace game
