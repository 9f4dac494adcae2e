/*
 * Lays out the menu as a grid of two columns, with every entry built by addEntry from a symbol, a
 * position and an action. The profile decides whether the row of game modes exists and how high
 * the other rows stand. The gift entry carries either a badge or a countdown that gives way to the
 * badge when it ends.
 */
#include "game/screens/TitleScreen.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/NewBadge.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/rewards/GiftCountdown.h"
#include "game/meta/GiftTimer.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/Routes.h"
#include "game/screens/dailyRewards/DailyRewardScreen.h"
#include "game/screens/tutos/Introductions.h"

namespace game {
namespace {

constexpr TextStyle TITLE_STYLE = {.size = 48, .width = 480, .height = 80};
constexpr Point TITLE_POSITION = {0, 20};
constexpr Point RULE_POSITION = {40, 116};

constexpr double LEFT_X = 100;
constexpr double RIGHT_X = 290;
constexpr double MODES_Y = 180;
constexpr double LEVELS_Y = 370;
constexpr double GIFT_Y = 560;
/// Of the two lower rows, while the game modes are not owned.
constexpr double RISE = 100;

constexpr int BADGE_PRESS_OFFSET = 10;
constexpr double COUNTDOWN_SIZE = 16;
constexpr double COUNTDOWN_HEIGHT = 40;

// The first visit goes to the introduction instead of the shop. The flag is saved as soon as that
// opens, so it is not offered from here again.
void openShop() {
    if (player().hasSeenTutoMarket) {
        goToShop();
        return;
    }
    goTo<TutoMarketScreen>();
    player().hasSeenTutoMarket = true;
    saveProfile();
}

} // namespace

void TitleScreen::initialize() {
    DorvScreen::initialize();
    addText(*this, Locale::text(GAME_TITLE), TITLE_STYLE, TITLE_POSITION);
    addPicture(*this, "HRLine", RULE_POSITION);

    if (player().hasHitChronoGameModes) {
        addEntry("BtnMoves", {LEFT_X, MODES_Y}, [] { goToGameMode(GameType::Moves); });
        addEntry("BtnChrono", {RIGHT_X, MODES_Y}, goToTimedMode);
    }
    // Without the modes the lower rows close the gap: the levels move from 370 to 270 and the gift
    // from 560 to 460.
    const double rise = player().hasHitChronoGameModes ? 0 : RISE;
    addEntry("BtnDraw", {LEFT_X, LEVELS_Y - rise}, goToWorld);
    addEntry("BtnCombo", {RIGHT_X, LEVELS_Y - rise}, openShop);
    addGiftStatus(*addEntry("BtnReward", {LEFT_X, GIFT_Y - rise}, goTo<DailyRewardScreen>));
    addEntry("BtnOptions", {RIGHT_X, GIFT_Y - rise}, goTo<OptionsScreen>);
}

ButtonPtr TitleScreen::addEntry(std::string_view symbol, Point position, std::function<void()> action) {
    return addButton(*this, makeButton(symbol), position, "sndUIBtnClick", std::move(action));
}

void TitleScreen::addGiftStatus(KlnButton& giftButton) {
    giftButton.setOffsets(0, BADGE_PRESS_OFFSET);
    // A gift that is ready gets its badge at once, and _countdown then stays null.
    if (isGiftReady()) {
        addNewBadge(giftButton);
        return;
    }
    // The countdown does not exist yet when this is made, so _countdown is read through this at
    // the time of the call. The button is held by plain reference and has to live as long as the
    // countdown can fire.
    const auto showBadge = [this, &giftButton] {
        _countdown->isVisible = false;
        addNewBadge(giftButton);
    };
    // The button's width is in pixels and the style takes reference units, hence the conversion.
    const TextStyle style{.size = COUNTDOWN_SIZE, .width = inUnits(giftButton.width()), .height = COUNTDOWN_HEIGHT};
    _countdown = add<GiftCountdown>(style, showBadge, GiftCountdown::Wording::TimeOnly);
    _countdown->setPosition({giftButton.x, giftButton.bounds().bottom()});
}

} // namespace game
