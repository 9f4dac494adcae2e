/*
 * Offers the packs of one booster side by side and settles the purchase of the one that is
 * pressed. The popup holds the booster weakly, so it must find it again before it takes any coins.
 */
#include "game/hud/popups/BoosterPopup.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

// In the content area.
constexpr int PROMPT_Y = 30;
constexpr int FIRST_PACK_X = -170;
constexpr int PACK_PITCH = 115;
constexpr int PACK_Y = 100;

} // namespace

BoosterPopup::BoosterPopup(Booster& booster) : DorvPopup("PopupMedGraph", SHOP_DIALOG), _booster(shareNode(booster)) {
    addTitle(boosterText("BOOST_NAME_", booster.type()));
    addContent(Locale::text(BOOST_CHOOSE_PACK), {.size = 22, .height = 42}, PROMPT_Y);
    // The index sets both the pack's size and its place: the first stands at -170, the second at
    // -55.
    for (int i = 0; i < BoosterPack::NB_SIZES; ++i)
        addDisplayObject(std::make_shared<BoosterPack>(booster.type(), i, [this](PackOffer offer) { buy(offer); }),
                         {.x = FIRST_PACK_X + PACK_PITCH * i, .y = PACK_Y});
    addButton(labelledButton("BtnMedBlue", Locale::text(CANCEL), 22), {}, BOTTOM_CENTER, {.closePopup = true});
    addTotalCoins();
}

// A refusal, for a lost booster or too few coins, changes nothing and leaves the popup open for
// another choice. Having exactly the price is enough.
void BoosterPopup::buy(PackOffer offer) {
    const auto booster = _booster.lock();
    if (!booster || player().totalCoins < offer.price) {
        playSound("sndUIBack");
        return;
    }
    // Paid first, so that the one save holds both sides of the deal.
    player().totalCoins -= offer.price;
    booster->setQuantity(KlnU::addCapped(booster->quantity(), offer.quantity));
    booster->playFX();
    dispose();
}

} // namespace game
