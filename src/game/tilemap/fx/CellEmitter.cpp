/*
 * Bursts particles in the look of a tile's type. Spread and speed are set once, from the first
 * tile's size; firing swaps in the new tile's picture and target, then restarts.
 */
#include "game/tilemap/fx/CellEmitter.h"

#include "game/tilemap/TileArt.h"
#include "kiln/core/KlnCore.h"

namespace game {
namespace {

constexpr int NB_PARTICLES = 25;
constexpr double PARTICLE_SCALE = 0.65;
constexpr double MAX_SPEED = 3;

std::vector<BitmapPtr> particlesOf(const Tile& tile) {
    return {tileFxArt(tile.type(), PARTICLE_SCALE)};
}

} // namespace

CellEmitter::CellEmitter(Tile& firstTile) : KlnEmitter(particlesOf(firstTile), firstTile) {
    setProperties({.xVelocity = Range::around(scaled(MAX_SPEED)),
                   .yVelocity = Range::around(scaled(MAX_SPEED)),
                   .angularVelocity = {0, 0},
                   .lifeTime = {15, 30},
                   .alpha = {1, 1},
                   .scale = {1, 0.1},
                   .xOffset = Range::around(firstTile.width() / 2),
                   .yOffset = Range::around(firstTile.height() / 2)});
    // Playing, but with no burst to give yet: a change of screen lists only playing clips again.
    setBurst(NB_PARTICLES, 0);
}

void CellEmitter::fire(Tile& tile) {
    setParticlesImg(particlesOf(tile));
    setTarget(tile);
    // The constructor leaves the second argument at 0, which gives no burst, so it has to be
    // raised here before the reset.
    setBurst(NB_PARTICLES, 1);
    reset();
}

} // namespace game
