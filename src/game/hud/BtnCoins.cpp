/*
 * Draws the profile's coin total into the button's own states, so it has to be redrawn by
 * updateTotal whenever the total changes.
 */
#include "game/hud/BtnCoins.h"

#include "game/Registry.h"
#include "game/Skin.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr RasterOptions SIZE = {.scale = 1.25};
constexpr int PRESS_OFFSET = 4;
constexpr ContentPlacement COIN_PLACE = {.xOffset = -48, .yOffset = -3};
constexpr ContentPlacement TOTAL_PLACE = {.xOffset = 16, .yOffset = -3};
const TextStyle TOTAL_STYLE = {.size = 24, .color = WHITE, .width = 96, .height = 38};

} // namespace

BtnCoins::BtnCoins() : KlnButton(themedArt("BtnMedBlack", SIZE), themedArt("BtnMedBlack", game::Look::Down, SIZE)) {
    setOffsets(0, PRESS_OFFSET);
    updateTotal();
}

void BtnCoins::updateTotal() {
    // The coin and the figure are added anew each time; without clearing, they would pile up on
    // the previous ones.
    clearStates();
    addImage(themedArt("FXCoin", SIZE), BOTH, COIN_PLACE);
    addText(KlnU::getComaFormat(player().totalCoins), BOTH, TOTAL_STYLE.options(), TOTAL_PLACE);
}

} // namespace game
