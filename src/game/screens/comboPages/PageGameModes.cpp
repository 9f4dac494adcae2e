/*
 * Builds a shop page with two columns, each a mode's name above its icon, and one button that
 * sells both modes for a single price. A tap opens a confirmation with both icons side by side.
 * Its callback charges the coins, sets the one profile flag that stands for both modes, then saves
 * and switches to a new shop.
 */
#include "game/screens/comboPages/PageGameModes.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/BuyItemPopup.h"

namespace game {
namespace {

struct Mode {
    TextKey name;
    const char* symbol;
    /// Of its column.
    double left;
};

constexpr double COLUMN_WIDTH = 240;
constexpr std::array<Mode, 2> MODES = {{{CHRONO_MODE, "BtnChrono", 0}, {HIT_MODE, "BtnMoves", COLUMN_WIDTH}}};
constexpr int PRICE = Registry::GAME_MODES_CHRONO_HITS_PRICE;

constexpr double PITCH_Y = 120;
constexpr double PITCH_HEIGHT = 80;
constexpr double NAME_Y = 210;
constexpr double NAME_HEIGHT = 60;
constexpr double ICON_Y = 270;
constexpr double BUTTON_Y = 400;
/// In the confirmation.
constexpr double ICON_GUTTER = 20;

/// The mode's button on the map, pressed flat so that it does not ask for a tap.
BitmapPtr iconOf(const Mode& mode) {
    return themedArt(mode.symbol, Look::Down);
}

} // namespace

PageGameModes::PageGameModes(ComboScreen& comboScreen) : ShopPage(comboScreen, GAME_MODES_TITLE) {
    addParagraph(GET_GAME_MODES, PITCH_Y, PITCH_HEIGHT);
    for (const Mode& mode : MODES) {
        addText(*this, Locale::text(mode.name), {.size = TEXT_SIZE, .width = COLUMN_WIDTH, .height = NAME_HEIGHT},
                {mode.left, NAME_Y});
        const auto icon = add<Picture>(iconOf(mode));
        icon->y = scaled(ICON_Y);
        // The column's middle: 0 + 240 / 2 = 120 for the first mode, 240 + 120 = 360 for the
        // second, on a page 480 units wide.
        centerOnX(*icon, scaled(mode.left + COLUMN_WIDTH / 2));
    }
    addOfferButton(priceButton("BtnBigGold", PRICE, TEXT_SIZE, 1, OFFER_BUTTON), BUTTON_Y, [this] { offer(); });
}

void PageGameModes::offer() {
    playSoundFx("sndUIBtnClickSoft");
    // The two entries are named by index, so a third mode would get a column on the page but no
    // icon here.
    const auto icons = std::make_shared<KlnString>(std::vector<KlnString::Element>{iconOf(MODES[0]), iconOf(MODES[1])},
                                                   StripOptions{.gutter = ICON_GUTTER});
    openPopup<BuyItemPopup>(Locale::text(GAME_MODES_TITLE), Locale::text(HIT_CHRONO_MODE_DESC), icons, PRICE,
                            [this] { buy(); });
}

void PageGameModes::buy() {
    _comboScreen.charge(PRICE);
    player().hasHitChronoGameModes = true;
    saveAndReopenShop();
}

} // namespace game
