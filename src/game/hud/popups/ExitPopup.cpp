/*
 * Puts a yes-or-no question on the panel, where no merely closes the popup and yes ends the
 * program.
 */
#include "game/hud/popups/ExitPopup.h"

#include "game/Locale.h"
#include "platform/Runtime.h"

namespace game {
namespace {

constexpr double LABEL_SIZE = 32;

} // namespace

ExitPopup::ExitPopup(std::string title, std::string content) : DorvPopup("PopupGraph") {
    addTitle(std::move(title));
    addContent(std::move(content), {.size = 24, .height = 155});
    // The callback is empty because closePopup does all that a no requires.
    addButton(labelledButton("BtnBigGreen", Locale::text(NO), LABEL_SIZE), {}, BOTTOM_RIGHT,
              {.closePopup = true, .sound = "sndUIBtnClick"});
    addButton(labelledButton("BtnBigBlue", Locale::text(YES), LABEL_SIZE), [] { runtime().exit(); }, BOTTOM_LEFT,
              {.sound = "sndUIBtnClick"});
}

} // namespace game
