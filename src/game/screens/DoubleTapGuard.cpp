#include "game/screens/DoubleTapGuard.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"
#include "platform/scene/Shape.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double GUARD_SECONDS = 0.4;
/// How far a finger strays between two taps, in reference units.
constexpr double REACH = 20;

} // namespace

void guardAgainstDoubleTap() {
    const auto guard = runtime().stage().add<Container>();
    const double reach = scaled(REACH);
    guard->add<Shape>()->fillRect({-reach, -reach, 2 * reach, 2 * reach}, 0);
    guard->setPosition(runtime().pointer().position());
    delayedCall(*guard, GUARD_SECONDS, [&shield = *guard] { discard(shield); });
}

} // namespace game
