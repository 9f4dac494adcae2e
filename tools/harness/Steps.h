#pragma once

#include "game/tilemap/rules/ComboShapes.h"
#include "harness/HeadlessGame.h"

#include <functional>

/// What a player does with the pointer, one step at a time.
namespace harness {

/// Long enough for one screen to fade out and the next to fade in.
constexpr double SWITCH_SECONDS = 1;

/// Until the first screen of a game that has just started has faded in.
void waitForTheFirstScreen(HeadlessGame& app);

/// Steps frames until the condition holds. Throws std::runtime_error if it does not within the time.
void waitUntil(HeadlessGame& app, const std::function<bool()>& condition, double maxSeconds = 30);
/// Until that screen has faded in.
void waitForScreen(HeadlessGame& app, const std::string& className);
/// One stroke.
void slide(HeadlessGame& app, platform::Point from, platform::Point to);
/// Taps the three tiles of the current play screen; no time passes.
void playMove(HeadlessGame& app, const game::Triple& triple);
/// From the first lesson to the tap on OK after the third. Throws if one does not lead on.
void walkThroughLessons(HeadlessGame& app);

} // namespace harness
