/*
 * Builds the shop around one swipe container: the buttons and hidden pieces come first, then the
 * container, then its pages, and last the jump to the page asked for. Pages receive the shop
 * itself and reach the container, the rule and the payment through it, so these must exist before
 * a page is added.
 */
#include "game/screens/ComboScreen.h"

#include "game/Assets.h"
#include "game/Registry.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Pictures.h"
#include "game/screens/Routes.h"
#include "game/screens/comboPages/PageGameModes.h"
#include "game/screens/comboPages/PageThemes.h"
#include "game/screens/levels/WorldScreen.h"

namespace game {
namespace {

constexpr double PAGE_TOP_MARGIN = 80;
constexpr double COUNTER_Y = 610;
constexpr Point RULE = {40, 640};
constexpr Point DOTS_CENTER = {240, 648};
constexpr double DOTS_GUTTER = 8;

constexpr double BUTTONS_Y = 720;
constexpr Point HOME = {210, BUTTONS_Y};
constexpr Point BACK = {110, BUTTONS_Y};
/// From the device's edge.
constexpr double ARROW_MARGIN = 25;

} // namespace

ComboScreen::ComboScreen(int gotoPage, std::optional<int> comeFromLevel)
    : _gotoPage(gotoPage), _comeFromLevel(comeFromLevel) {}

void ComboScreen::initialize() {
    DorvScreen::initialize();
    const ButtonPtr home = addButton(*this, makeButton("BtnHome"), HOME, "sndUIReturnHome", goToWorld);
    // The level is copied into the callback, which therefore doesn't depend on this screen's
    // fields.
    if (_comeFromLevel)
        addButton(*this, makeButton("BtnBack"), BACK, "sndUIBtnClickSoft",
                  [level = *_comeFromLevel] { WorldScreen::onLaunchLevel(level); });
    addHiddenPieces();
    // The pages get the stage's height less the Home button and the top margin, in reference
    // units. The button must already have been made, since it is measured here.
    addMarketSwipe(inUnits(KlnCore::stage->stageHeight() - home->height()) - PAGE_TOP_MARGIN);

    addPage<PageThemes>();
    // The profile decides once, at this point, whether the second page exists.
    if (!player().hasHitChronoGameModes)
        addPage<PageGameModes>();
    // Needs the pages in place. Asking for page 1 when the themes are alone clamps to 0, and the
    // themes page is there in all cases, so the upper bound is never below the lower.
    _marketSwipe->jumpToPage(std::clamp(_gotoPage, 0, _marketSwipe->nbPages() - 1));
}

void ComboScreen::charge(int price) {
    playSoundFx("sndBuy");
    player().totalCoins -= price;
    // Comes after the subtraction, so that the counter gets the new total.
    _totalCoins->showCount(player().totalCoins);
}

void ComboScreen::addHiddenPieces() {
    _hr1 = addPicture(*this, "HRLine", RULE);
    _totalCoins = add<TotalCoins>();
    _totalCoins->y = scaled(COUNTER_Y);
    _hr1->isVisible = _totalCoins->isVisible = false;
}

void ComboScreen::addMarketSwipe(double pageHeight) {
    _marketSwipe = add<KlnSwipe>(ShopPage::WIDTH, static_cast<int>(pageHeight));
    _marketSwipe->setPageIndicator(themedArt("PageIndicator"), themedArt("PageIndicator", Look::Down), DOTS_CENTER.x,
                                   DOTS_CENTER.y, DOTS_GUTTER);
    _marketSwipe->setPrevButton(makeArrow("BtnPrev", LEFT));
    _marketSwipe->setNextButton(makeArrow("BtnNext", RIGHT));
}

ButtonPtr ComboScreen::makeArrow(std::string_view symbol, Alignment side) {
    ButtonPtr arrow = makeButton(symbol);
    align(*arrow, side, TOP, scaled(ARROW_MARGIN), scaled(BUTTONS_Y));
    return arrow;
}

} // namespace game
