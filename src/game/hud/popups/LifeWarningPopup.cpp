#include "game/hud/popups/LifeWarningPopup.h"

#include "game/Locale.h"
#include "game/hud/Lives.h"

namespace game {
namespace {

/// Four lines of warning fill the room between the countdown of the lives and the buttons, and keep a gap to both.
constexpr int LIVES_Y = 50;
constexpr int WARNING_Y = 107;
constexpr TextStyle WARNING = {.size = 18, .width = 344, .height = 100};
constexpr double LABEL_SIZE = 30;

} // namespace

LifeWarningPopup::LifeWarningPopup(Exit exit, std::function<void()> onConfirmCB, std::function<void()> onCancelCB)
    : DorvPopup("PopupGraph", {.heightTitleZone = 20, .marginV = 50}) {
    const bool isRestart = exit == Exit::Restart;
    addTitle(Locale::text(WARN_TITLE));
    addContent(Locale::text(isRestart ? WARN_LOSE_LIFE_RESTART : WARN_LOSE_LIFE_QUIT), WARNING, WARNING_Y);
    addDisplayObject(std::make_shared<Lives>(), {.y = LIVES_Y});
    addButton(labelledButton("BtnBigBlue", Locale::text(CANCEL), LABEL_SIZE), std::move(onCancelCB), BOTTOM_LEFT,
              {.closePopup = true});
    addButton(labelledButton("BtnBigGreen", Locale::text(isRestart ? RESTART : QUIT), LABEL_SIZE),
              std::move(onConfirmCB), BOTTOM_RIGHT, {.closePopup = true});
}

} // namespace game
