/*
 * Asks for a rating and remembers only a yes; a no closes the popup and leaves the profile as it
 * was.
 */
#include "game/hud/popups/RatingPopup.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/meta/RateApp.h"
#include "kiln/core/KlnCore.h"

namespace game {
namespace {

constexpr double TEXT_SIZE = 24;
constexpr double CONTENT_HEIGHT = 155;

// The answer is saved before the store page opens, so that it is kept even if the player never
// comes back from there.
void rateTheGame() {
    player().hasRatedGame = true;
    saveProfile();
    RateApp::openRatePage();
}

} // namespace

RatingPopup::RatingPopup(std::string title, std::string content)
    : DorvPopup("PopupGraph", {.addBlueBanner = !title.empty()}) {
    addTitle(std::move(title));
    addContent(std::move(content), {.size = TEXT_SIZE, .height = CONTENT_HEIGHT, .vAlign = KlnText::TOP});
    addButton(labelledButton("BtnBigGreen", Locale::text(RATING_YES), TEXT_SIZE), rateTheGame, BOTTOM_RIGHT,
              {.closePopup = true});
    addButton(labelledButton("BtnBigBlue", Locale::text(RATING_NO), TEXT_SIZE), {}, BOTTOM_LEFT, {.closePopup = true});
}

void RatingPopup::dispose() {
    DorvPopup::dispose();
    if (KlnCore::currentScreen)
        KlnCore::currentScreen->arePointerChildrenEnabled = true;
}

} // namespace game
