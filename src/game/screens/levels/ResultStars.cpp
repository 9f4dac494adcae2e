/*
 * Sets out three grey stars and drops a lit one onto each that was won, with a sound and a burst
 * as it lands. The grey stars serve as the targets: each drop reads its place, turn and size from
 * one of them. The lit stars are kept in a list, from which the result screen learns where they
 * are when it leaves for the map.
 */
#include "game/screens/levels/ResultStars.h"

#include "game/Assets.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/fx/KlnEmitter.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

struct Socket {
    Point center;
    double rotation;
    double scale;
};

constexpr std::array<Socket, 3> SOCKETS = {{
    {{165.9, 292.7}, -10, 0.85},
    {{239.5, 274.7}, 0, 1},
    {{312.6, 292.8}, 10, 0.85},
}};

constexpr const char* LIT_STAR = "HUDStarOnResultScreen";
constexpr double FIRST_DROP_DELAY = 1;
// The drops start at 1, 1.2 and 1.4 seconds and land 0.35 seconds later, so they overlap a little.
constexpr double DROP_INTERVAL = 0.2;
constexpr double DROP_SECONDS = 0.35;
constexpr double DROP_HEIGHT = 20;
constexpr double DROP_ZOOM = 10;

} // namespace

ResultStars::ResultStars(int nbStars) {
    setInteractive(false);
    for (const Socket& socket : SOCKETS) {
        const auto grey = addCenteredSprite(*this, themedArt("HUDStarOffResultScreen"), scaled(socket.center));
        grey->rotation = socket.rotation;
        grey->setScale(socket.scale);
    }
    // nbStars must be from 0 to 3. The grey stars are the first three children and lit ones are
    // appended after them, so childAt(i) still finds a grey star while the loop adds more.
    for (int i = 0; i < nbStars; ++i)
        drop(*childAt(i), FIRST_DROP_DELAY + DROP_INTERVAL * i);
}

void ResultStars::drop(const Node& socket, double delay) {
    const auto star = addCenteredSprite(*this, themedArt(LIT_STAR), socket.position() - scaled({0, DROP_HEIGHT}));
    star->rotation = socket.rotation;
    // An outer star shrinks from 8.5 to its socket's 0.85 as it falls.
    star->setScale(DROP_ZOOM * socket.scaleX);
    star->alpha = 0;
    tween(*star, DROP_SECONDS)
        .delay(delay)
        .ease(ease::cubicOut)
        .moveTo(socket.position())
        .scaleTo(socket.scaleX)
        .fadeTo(1)
        .onComplete(*this, [this, &landed = *star] {
            playSoundFx("sndStarsWin");
            burstFrom(landed);
        });
    // Kept from left to right, the order in which placements() returns them.
    _litStars.push_back(star);
}

void ResultStars::burstFrom(Node& star) {
    const auto burst = std::make_shared<KlnEmitter>(std::vector{themedArt(LIT_STAR, {.scale = 0.3})}, star);
    burst->setProperties({.xVelocity = Range::around(scaled(4)),
                          .yVelocity = Range::around(scaled(4)),
                          .angularVelocity = {},
                          .lifeTime = {15, 35},
                          .alpha = {1, 1.1},
                          .scale = {2, 0.1},
                          .xOffset = Range::around(scaled(50)),
                          .yOffset = Range::around(scaled(10))});
    burst->yGravity = scaled(0.1);
    burst->setBurst(40);
    // Inserted below the star's own index, so that the burst comes out from behind it.
    addChildAt(burst, indexOf(star) - 1);
}

std::vector<StarPlacement> ResultStars::placements() const {
    std::vector<StarPlacement> found;
    found.reserve(_litStars.size());
    for (const NodePtr& star : _litStars)
        found.push_back({star->position(), star->rotation});
    return found;
}

} // namespace game
