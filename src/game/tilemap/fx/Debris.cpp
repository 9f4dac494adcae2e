/*
 * Throws a single picture off a tile as an emitter with one particle. The emitter is added beside
 * the tile's layer, at the layer's position, and discards itself when its particle dies.
 */
#include "game/tilemap/fx/Debris.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/fx/KlnEmitter.h"
#include "platform/Runtime.h"

namespace game {
namespace {

constexpr double SCATTER = 10;
constexpr double GRAVITY = 0.2;

// The spin takes the sign of the sideways speed, so a piece tossed left also turns the negative
// way.
ParticleProperties toss(bool isLeftwards) {
    return {.xVelocity = isLeftwards ? Range{-5, -3} : Range{3, 5},
            .yVelocity = {-4, 0},
            .angularVelocity = isLeftwards ? Range{-3, -2} : Range{2, 3},
            .lifeTime = {20, 20},
            .alpha = {1, 1},
            .scale = {1, 1},
            .xOffset = Range::around(scaled(SCATTER)),
            .yOffset = Range::around(scaled(SCATTER))};
}

} // namespace

void throwDebris(Node& tile, BitmapPtr art) {
    const Container* layer = tile.parent();
    if (!layer || !layer->parent())
        return;
    const auto emitter = layer->parent()->add<KlnEmitter>(std::vector{std::move(art)}, tile);
    emitter->setPosition(layer->position());
    emitter->setProperties(toss(runtime().random().below(2) == 0));
    emitter->setBurst(1, 1);
    emitter->yGravity = GRAVITY;
    // An owning pointer captured here would make the emitter keep itself alive.
    emitter->particleDeadCB = [spent = emitter.get()](KlnParticle&) { discard(*spent); };
}

} // namespace game
