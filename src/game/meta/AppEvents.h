#pragma once

#include "game/Game.h"

#include <map>
#include <string>

namespace game {

/// Sends an event to the social platform, where it takes them, adding the kind of device and the user's id.
void logSocialEvent(const std::string& name, std::map<std::string, std::string> parameters = {});

} // namespace game
