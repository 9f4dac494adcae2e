#pragma once

#include "game/Game.h"
#include "kiln/save/KlnSave.h"
#include "platform/scene/Container.h"

namespace game {

/// Shows what the save has to tell the player, one notice at a time in the game's OK popup, for as long as the caller
/// keeps what it returns. A notice that comes before the first screen, or whose screen goes before the player has
/// closed it, waits for the next screen.
std::shared_ptr<Owner> showSaveNotices(Signal<SaveNotice>& noticed);

/// True while one of those notices is up on that screen, even under another dialog.
bool isShowingSaveNotice(const Container& screen);

} // namespace game
