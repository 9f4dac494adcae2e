#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

/// A message with one button, which calls back and then closes it.
class OkPopup : public DorvPopup {
public:
    OkPopup(std::string title, std::string content, std::function<void()> okCB = {});
};

/// Opens one on the current screen.
void showOkPopup(const std::string& title, const std::string& content, std::function<void()> okCB);

} // namespace game
