#include "game/tilemap/fx/CollectFeedback.h"

#include "game/meta/MissionVO.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double PULSE_SCALE = 1.25;
constexpr double PULSE_LEG_SECONDS = 0.08;
constexpr int NB_PULSE_LEGS = 6;

/// Gives the icon's centre on the stage.
Point pulse(Node& icon) {
    // A pulse never moves the centre, so the resting place can be told even in the middle of one.
    const Point halfSize = icon.localBounds().center();
    stopTweens(icon);
    icon.setPosition(icon.position() + halfSize * (icon.scaleX - 1));
    icon.setScale(1);
    tween(icon, PULSE_LEG_SECONDS).scaleTo(PULSE_SCALE).moveBy(halfSize * (1 - PULSE_SCALE)).yoyo(NB_PULSE_LEGS - 1);
    return icon.boundsOnStage().center();
}

} // namespace

std::optional<Point> showCollected(const BoardHost& host, const TileState& tile, const Clear& clear) {
    const ObjectiveIcon color =
        tile.type == GREY ? ObjectiveIcon{} : host.objectiveIcon(MissionVO::COLOR.at(tile.type));
    const ObjectiveIcon anyCombo = tile.isAnyComb ? host.objectiveIcon(MissionVO::ANY_COMB) : ObjectiveIcon{};
    const ObjectiveIcon combos = clear.isBlast() ? host.objectiveIcon(MissionVO::COMBOS) : ObjectiveIcon{};

    std::optional<Point> target;
    if (color.qtyLeft > 0)
        target = pulse(*color.icon);
    if (anyCombo.qtyLeft != 0)
        target = pulse(*anyCombo.icon);
    if (combos.qtyLeft != 0)
        pulse(*combos.icon);
    return target;
}

} // namespace game
