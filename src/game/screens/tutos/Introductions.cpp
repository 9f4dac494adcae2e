/*
 * Shows a single text with an OK button, before the timed game or before the shop. Both screens
 * run their base's initialize() first, then share addIntroduction() and differ in the text, the
 * style and the place where OK leads.
 */
#include "game/screens/tutos/Introductions.h"

#include "game/Locale.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"
#include "game/screens/DoubleTapGuard.h"
#include "game/screens/Routes.h"

namespace game {
namespace {

constexpr Point TEXT_CENTER = {240, 400};
constexpr TextStyle TIME_TEXT = {.width = 440, .height = 400};
/// Two lines high, so that a long line shrinks rather than wraps.
constexpr TextStyle MARKET_TEXT = {.width = 440, .height = 72};
/// The halo that lifts the text off the landscape.
constexpr double HALO_BLUR = 6;
constexpr double HALO_STRENGTH = 4;
constexpr double HALO_ALPHA = 0.8;
constexpr Point OK_POSITION = {210, 640};

// The style is taken by value, since the text size is only known at run time and is filled in
// here.
void addIntroduction(KlnScreen& screen, TextKey text, TextStyle style, std::function<void()> goOn) {
    style.size = sentenceTextSize();
    const auto instruction = addText(screen, Locale::text(text), style);
    instruction->addGlowFilter(Skin::theme().bgColor & WHITE, HALO_ALPHA, scaled(HALO_BLUR), scaled(HALO_BLUR),
                               HALO_STRENGTH);
    // Centred by its actual bounds, so the text has to be set first.
    centerOn(*instruction, scaled(TEXT_CENTER));
    addButton(screen, makeButton("BtnOK"), OK_POSITION, std::move(goOn));
}

} // namespace

void TutoTimeScreen::initialize() {
    DorvScreen::initialize();
    addIntroduction(*this, TUTO_TIME, TIME_TEXT, [] { goToGameMode(GameType::Chrono); });
}

void TutoMarketScreen::initialize() {
    KlnScreen::initialize();
    // Without a fade, the second tap of a double tap could land on OK.
    guardAgainstDoubleTap();
    addIntroduction(*this, TUTO_COMBO, MARKET_TEXT, [] { goToShop(); });
}

} // namespace game
