#pragma once

#include "game/Game.h"
#include "platform/scene/Container.h"

// How the briefing and its deck editor take turns on one panel. A group of pieces rests at y 0 and is put away above or
// below, so a slide that cuts another short still ends in the right place. Lengths are reference units.
namespace game {

/// The group takes taps from the start of the slide.
void slideIn(Container& group, double y = 0);
/// It stops taking them at once.
void slideOut(Container& group, double y);

/// An empty group that is put away already.
std::shared_ptr<Container> addHiddenGroup(Container& parent, double y);

} // namespace game
