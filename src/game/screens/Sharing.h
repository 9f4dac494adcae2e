#pragma once

#include "game/Game.h"
#include "game/meta/GameType.h"
#include "platform/gfx/Bitmap.h"

// The pictures are of the art's own size, whatever the device's, and look the same in every theme.
namespace game {

Bitmap levelSharePicture(int iLevel, int score, int nbStars);
Bitmap gameModeSharePicture(GameType gameType, int score);

/// Hands the game's store link and the picture to the share sheet.
void sharePicture(const Bitmap& picture);

} // namespace game
