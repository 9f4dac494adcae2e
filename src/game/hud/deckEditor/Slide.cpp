/*
 * Moves a group vertically and fades it over the same half second, hiding it once it is out.
 */
#include "game/hud/deckEditor/Slide.h"

#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double DURATION = 0.5;

Tween& slide(Container& group, double y, bool isShown) {
    // A slide out that is still running must be dropped, or its end would hide a group that has
    // since been called back.
    stopTweens(group);
    group.setInteractive(isShown);
    return tween(group, DURATION).to(Property::Y, scaled(y)).fadeTo(isShown ? 1 : 0);
}

} // namespace

void slideIn(Container& group, double y) {
    group.isVisible = true;
    slide(group, y, true);
}

void slideOut(Container& group, double y) {
    slide(group, y, false).onComplete(group, [&group] { group.isVisible = false; });
}

std::shared_ptr<Container> addHiddenGroup(Container& parent, double y) {
    auto group = parent.add<Container>();
    group->y = scaled(y);
    group->alpha = 0;
    group->isVisible = false;
    return group;
}

} // namespace game
