/*
 * Shows the moves left and acts on two exact counts: a pulse at LOW_COUNT, the end callback at 0.
 */
#include "game/hud/Moves.h"

#include "game/Locale.h"
#include "kiln/core/Callbacks.h"

namespace game {
namespace {

constexpr double PULSE_SCALE = 1.5;

} // namespace

Moves::Moves(int nbMoves, std::function<void()> cbEnd)
    : Counter(Locale::text(HUD_MOVES), {.size = 40, .top = 15}), _nbMoves(nbMoves), _cbEnd(std::move(cbEnd)) {
    show(std::to_string(nbMoves));
}

void Moves::setNbMoves(int nbMoves) {
    _nbMoves = nbMoves;
    show(std::to_string(nbMoves));
    // Checked after the text is set, so a disabled counter still shows new counts.
    if (_isDisabled)
        return;
    if (nbMoves == LOW_COUNT)
        startPulse(PULSE_SCALE);
    if (nbMoves == 0) {
        stopPulse();
        callIfSet(_cbEnd);
    }
}

} // namespace game
