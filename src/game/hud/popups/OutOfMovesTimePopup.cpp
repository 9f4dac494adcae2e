/*
 * Offers a failed level two ways out: giving up, or watching a rewarded video for more moves or
 * seconds. The same flag picks the title, the reward and the button's label, so that they agree.
 */
#include "game/hud/popups/OutOfMovesTimePopup.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/Lives.h"
#include "game/meta/DorvAds.h"

namespace game {
namespace {

constexpr int OFFER_Y = 45;
constexpr double OFFER_HEIGHT = 100;

} // namespace

OutOfMovesTimePopup::OutOfMovesTimePopup(Owner& requester, bool isMoves, const ContinueActions& actions)
    : DorvPopup("PopupGraph") {
    addTitle(Locale::text(isMoves ? MISSION_OUT_MOVES : MISSION_OUT_TIME));
    addDisplayObject(std::make_shared<Lives>());
    addContent(Locale::text(CONT_W_REWARDED), {.size = 24, .height = OFFER_HEIGHT}, OFFER_Y);
    addButton(labelledButton("BtnBigBlue", Locale::text(GIVE_UP), 30), actions.onCancelCB, BOTTOM_LEFT,
              {.closePopup = true});

    // The button's lambda keeps its own copy, since this local is gone by the time the player
    // presses.
    const KlnRewardedObj request(requester, isMoves ? DorvAds::ADD_MOVES : DorvAds::ADD_SECONDS, 1,
                                 actions.onRewardedCB, actions.onRewardedCanceledCB);
    addButton(videoButton(Locale::text(isMoves ? MORE_MOVES : MORE_TIME), 24),
              [request] { Registry::dorvAds->showRewarded(request); }, BOTTOM_RIGHT, {.closePopup = true});
}

} // namespace game
