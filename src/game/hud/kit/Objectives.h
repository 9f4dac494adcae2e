#pragma once

#include "game/meta/MissionVO.h"
#include "platform/gfx/Bitmap.h"

// The words and the icons of an objective, which the briefing and the HUD both show.
namespace game {

/// What heads a collect list or a pattern; or the whole objective, less the points or the tiles already won.
std::string objectiveSentence(const MissionVO& mission, int nbDone = 0);

/// The icon of a collect type, with its glyph in colour-blind mode.
BitmapPtr objectiveArt(const std::string& collectType, double scale);

} // namespace game
