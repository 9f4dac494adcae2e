#pragma once

#include "game/hud/popups/DorvPopup.h"
#include "game/meta/MissionVO.h"

// What a briefing says of its level. Each of these fills the popup's content area.
namespace game {

/// What the level asks for, and in how many moves or seconds.
void addObjectiveFace(DorvPopup& popup, const MissionVO& mission);

/// The lesson's text, over its booster if it has one.
void addTextFace(DorvPopup& popup, const MissionVO& mission);

} // namespace game
