/*
 * Shows a message over a single OK button, and can place it on the current screen.
 */
#include "game/hud/popups/OkPopup.h"

#include "game/Locale.h"
#include "kiln/core/KlnCore.h"

namespace game {

OkPopup::OkPopup(std::string title, std::string content, std::function<void()> okCB) : DorvPopup("PopupGraph") {
    addTitle(std::move(title));
    addContent(std::move(content), {.size = 24, .height = 155});
    addButton(labelledButton("BtnBigGreen", Locale::text(OK), 32), std::move(okCB), BOTTOM_CENTER,
              {.closePopup = true});
}

// Call this only while there is a current screen, since the popup becomes its child.
void showOkPopup(const std::string& title, const std::string& content, std::function<void()> okCB) {
    KlnCore::currentScreen->add<OkPopup>(title, content, std::move(okCB));
}

} // namespace game
