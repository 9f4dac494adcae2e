#pragma once

#include "game/Game.h"
#include "kiln/save/KlnSave.h"

namespace game {

/// Shows what the save has to tell the player, one notice at a time in the game's OK popup. A notice that comes before
/// the first screen, or whose screen goes before the player has closed it, waits for the next screen.
void showSaveNotices(KlnSave& save);

} // namespace game
