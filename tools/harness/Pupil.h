#pragma once

#include "game/hud/lessons/GuidedOverlay.h"
#include "harness/HeadlessGame.h"

/// Does what the guided overlays ask, with the pointer, as a player would.
namespace harness {

/// The one over the current screen, or null.
game::GuidedOverlay* currentOverlay();

/// Until the overlay's text can be read, or the overlay has gone.
void readOverlay(HeadlessGame& app);
/// Taps everything that it points at or, if there is nothing, an empty corner of the stage. No time passes.
void obeyOverlay(HeadlessGame& app);
/// Reads and obeys until no overlay is left; does nothing if none is up. Throws std::runtime_error if it will not go.
void followOverlay(HeadlessGame& app);

} // namespace harness
