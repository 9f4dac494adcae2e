#include "game/tilemap/fx/BoardAnimations.h"

#include "kiln/core/KlnCore.h"
#include "kiln/fx/ParticleProperties.h"
#include "platform/Runtime.h"

namespace game {
namespace {

constexpr double PULSE_GROWTH = 0.05;
constexpr double PULSE_SECONDS = 0.3;

constexpr Point SHAKE_OFFSET = {3, 3};
constexpr double SHAKE_SECONDS = 0.5;
constexpr double SHAKE_STRENGTH = 10;
constexpr int NB_SHAKE_KINKS = 40;

constexpr double SCATTER_DELAY = 0.5;
constexpr Range SCATTER_SECONDS = {0.5, 0.8};
/// Of the stage's size.
constexpr double SCATTER_REACH = 0.75;
constexpr Range SCATTER_EXTRA = {0, 50};
constexpr double SCATTER_END_SCALE = 0.05;

constexpr Range TUMBLE_DELAY = {0.5, 0.75};
constexpr Range TUMBLE_SECONDS = {0.25, 0.75};
/// Stretched with the stage, so that the top row leaves a tall one too.
constexpr double TUMBLE_DEPTH = 700;
constexpr Range TUMBLE_TILT = Range::around(30);

double scatterDistance(int stageSide, Random& random) {
    const double distance = SCATTER_REACH * stageSide + scaled(SCATTER_EXTRA.draw(random));
    return random.below(2) == 0 ? distance : -distance;
}

} // namespace

void pulseLayer(Node& layer, Point boardSize) {
    // From rest, or a pulse that cuts another short would leave the tiles off their cells.
    stopTweens(layer);
    layer.setPosition({});
    layer.setScale(1);
    tween(layer, PULSE_SECONDS)
        .scaleTo(1 + PULSE_GROWTH)
        .moveBy(boardSize * (-PULSE_GROWTH / 2))
        .ease(ease::cubicOut)
        .yoyo();
}

void shakeScreen(Node& screen) {
    // One that is fading in is still sliding into place, and the shake would end that slide short.
    if (screen.alpha < 1)
        return;
    tween(screen, SHAKE_SECONDS)
        .moveBy(scaled(SHAKE_OFFSET))
        .ease(ease::rough(SHAKE_STRENGTH, NB_SHAKE_KINKS, runtime().random()))
        .onComplete(screen, [&screen, home = screen.position()] { screen.setPosition(home); });
}

void scatterTiles(const Container& layer) {
    Random& random = runtime().random();
    const Size stage = runtime().stage().size();
    for (const NodePtr& tile : layer.children()) {
        const Point flight = {scatterDistance(stage.width, random), scatterDistance(stage.height, random)};
        tween(*tile, SCATTER_SECONDS.draw(random)).moveBy(flight).scaleTo(SCATTER_END_SCALE).delay(SCATTER_DELAY);
    }
}

void tumbleTiles(const Container& layer) {
    Random& random = runtime().random();
    for (const NodePtr& tile : layer.children())
        tween(*tile, TUMBLE_SECONDS.draw(random))
            .by(Property::Y, TUMBLE_DEPTH * KlnCore::scaleY)
            .to(Property::Rotation, TUMBLE_TILT.draw(random))
            .delay(TUMBLE_DELAY.draw(random));
}

} // namespace game
