#include "game/hud/kit/NewBadge.h"

#include "game/Skin.h"

#include <cmath>

namespace game {
namespace {

/// To the left of the button's centre, and above it.
constexpr double DISTANCE = 25;

} // namespace

void addNewBadge(KlnButton& button, double scale) {
    const double offset = -std::round(DISTANCE * scale);
    button.addImage(themedArt("IconNew", {.scale = scale}), KlnButton::ALL, {.xOffset = offset, .yOffset = offset});
}

} // namespace game
