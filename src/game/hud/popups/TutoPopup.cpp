/*
 * Widens the popup's panel to the full stage, then centres it from that new width.
 */
#include "game/hud/popups/TutoPopup.h"

#include "kiln/core/KlnCore.h"

namespace game {

TutoPopup::TutoPopup(BitmapPtr bgBitmapData, const PopupOptions& options) : KlnPopup(std::move(bgBitmapData), options) {
    popupBG().setWidth(KlnCore::stage->stageWidth());
    popupBG().x = -popupBG().width() / 2;
}

} // namespace game
