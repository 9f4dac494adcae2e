#pragma once

#include "game/Game.h"
#include "kiln/fx/KlnEmitter.h"

// Areas are in pixels, from the target's position. The caller adds the emitter to the target's parent.
namespace game {

/// An endless trickle of rising sparks that follows its target.
std::shared_ptr<KlnEmitter> makeSparkles(BitmapPtr picture, Node& target, const Rect& area);

/// The sparks that are out live their life.
void stopSpawning(KlnEmitter& emitter);

/// One burst that flies out in every direction and shrinks away.
std::shared_ptr<KlnEmitter> makeBurst(BitmapPtr picture, Node& target, const Rect& area, int nbParticles);

} // namespace game
