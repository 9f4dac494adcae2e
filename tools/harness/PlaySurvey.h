#pragma once

#include "game/screens/GameScreen.h"

namespace harness {

/// The current screen if it is a play screen, else null.
inline game::GameScreen* playScreen() {
    return dynamic_cast<game::GameScreen*>(game::KlnCore::currentScreen.get());
}

/// Where to tap a cell, once its tile has landed.
inline platform::Point centerOnStage(const game::GameMap& board, game::Cell cell) {
    return board.field().localToStage(board.field().centerOf(cell));
}

} // namespace harness
