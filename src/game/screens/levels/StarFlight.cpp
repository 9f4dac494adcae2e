/*
 * Takes the stars won on the result screen and sends them across the map to one target. flyStars
 * puts them all up at once and staggers their departures; fly gives each its trail shortly before
 * it leaves, and clears it away on landing. onLanded runs once per star, so an empty list never
 * calls it.
 */
#include "game/screens/levels/StarFlight.h"

#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"
#include "kiln/core/Disposal.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr const char* STAR = "HUDStarOnResultScreen";
// Must not exceed FIRST_FLIGHT_DELAY, since fly takes it off each star's delay. The second star,
// due at 1.2 seconds, gets its trail at 0.5 and waits 0.7 more.
constexpr double TRAIL_DELAY = 0.5;
constexpr double TRAIL_SCALE = 0.3;
constexpr double FIRST_FLIGHT_DELAY = 1;
constexpr double FLIGHT_INTERVAL = 0.2;
constexpr double FLIGHT_SECONDS = 0.35;
constexpr double LANDING_SCALE = 0.5;

std::shared_ptr<KlnEmitter> addTrail(Container& map, Node& star) {
    const Rect size = star.localBounds();
    auto trail = makeSparkles(themedArt(STAR, {.scale = TRAIL_SCALE}), star, {size.x, 0, size.width, size.height / 2});
    map.addChildAt(trail, map.indexOf(star) - 1);
    return trail;
}

// The map is held by reference and must outlive the flights, while onLanded is copied into the
// callbacks.
void fly(Container& map, Node& star, double delay, Point target, const std::function<void()>& onLanded) {
    delayedCall(star, TRAIL_DELAY, [&map, &star, delay, target, onLanded] {
        tween(star, FLIGHT_SECONDS)
            .delay(delay - TRAIL_DELAY)
            .ease(ease::cubicOut)
            .moveTo(target)
            .scaleTo(LANDING_SCALE)
            .onComplete(star, [&star, trail = addTrail(map, star), onLanded] {
                stopSpawning(*trail);
                onLanded();
                discard(star);
            });
    });
}

} // namespace

void flyStars(Container& map, const std::vector<StarPlacement>& placements, Point target,
              const std::function<void()>& onLanded) {
    double delay = FIRST_FLIGHT_DELAY;
    for (const StarPlacement& placement : placements) {
        const auto star = addCenteredSprite(map, themedArt(STAR), placement.center);
        star->rotation = placement.rotation;
        fly(map, *star, delay, target, onLanded);
        delay += FLIGHT_INTERVAL;
    }
}

} // namespace game
