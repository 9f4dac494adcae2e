/*
 * Fades a node in or out over half a second, after an optional delay.
 */
#include "game/hud/kit/Fades.h"

#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double SECONDS = 0.5;

} // namespace

void fadeIn(Node& piece, double delay) {
    stopTweens(piece);
    piece.alpha = 0;
    tween(piece, SECONDS).delay(delay).fadeTo(1);
}

// Leaves earlier tweens running, so it can be queued behind a fadeIn.
void fadeOut(Node& piece, double delay) {
    tween(piece, SECONDS).delay(delay).fadeTo(0);
}

} // namespace game
