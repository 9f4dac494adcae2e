/*
 * Sets up the emitters for a steady trickle and for a single burst. Both go through one helper
 * that fixes what they share, while each supplies its own velocity and lifetime.
 */
#include "game/hud/kit/Sparkles.h"

#include "kiln/core/KlnCore.h"

namespace game {
namespace {

std::shared_ptr<KlnEmitter> makeEmitter(BitmapPtr picture, Node& target, const Rect& area, ParticleProperties motion) {
    // These settings overwrite whatever the caller passed for them. An area with x 10 and width 40
    // spawns at offsets from 10 to 50.
    motion.angularVelocity = {};
    motion.alpha = {1, 1};
    motion.xOffset = {area.x, area.right()};
    motion.yOffset = {area.y, area.bottom()};
    auto emitter = std::make_shared<KlnEmitter>(std::vector{std::move(picture)}, target);
    emitter->setProperties(motion);
    return emitter;
}

} // namespace

std::shared_ptr<KlnEmitter> makeSparkles(BitmapPtr picture, Node& target, const Rect& area) {
    return makeEmitter(
        std::move(picture), target, area,
        {.xVelocity = Range::around(scaled(0.5)), .yVelocity = {scaled(-3), scaled(-2)}, .lifeTime = {15, 25}});
}

// Only the spawn count changes here; removing the emitter from the scene stays with the caller.
void stopSpawning(KlnEmitter& emitter) {
    emitter.burstNbParticles = 0;
}

std::shared_ptr<KlnEmitter> makeBurst(BitmapPtr picture, Node& target, const Rect& area, int nbParticles) {
    const Range velocity = Range::around(scaled(3));
    auto emitter = makeEmitter(std::move(picture), target, area,
                               {.xVelocity = velocity, .yVelocity = velocity, .lifeTime = {15, 30}});
    emitter->setBurst(nbParticles);
    return emitter;
}

} // namespace game
