/*
 * Slides a booster bar up from below the stage, guides packs to its slots and slides it down
 * again. Its visibility doubles as the raised flag: raise() sets it, and lower() clears it only
 * when the slide down has ended. Places are worked out in the parent's space, so it needs a parent
 * first.
 */
#include "game/hud/rewards/BoosterTray.h"

#include "game/hud/kit/Pictures.h"
#include "game/meta/Reward.h"
#include "kiln/core/Callbacks.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
/// Below the stage's edge.
constexpr double LOWERED_DEPTH = 50;
/// From the middle of a slot's button.
constexpr Point LANDING_OFFSET = {0, -5};

} // namespace

BoosterTray::BoosterTray() {
    setInteractive(false);
    isVisible = false;
}

void BoosterTray::raise() {
    // Several packs may each ask for the tray; only the first call starts the slide.
    if (std::exchange(isVisible, true))
        return;
    setPosition({raisedPosition().x, stageBottom().y});
    tween(*this, SLIDE_SECONDS).to(Property::Y, raisedPosition().y);
}

void BoosterTray::lower() {
    tween(*this, SLIDE_SECONDS).to(Property::Y, stageBottom().y + scaled(LOWERED_DEPTH)).onComplete(*this, [this] {
        isVisible = false;
    });
}

NodePtr BoosterTray::receivePack(BoosterType type, Container& layer, Point from, double seconds,
                                 std::function<void()> onArrived) {
    const Booster& slot = booster(type);
    // Aims at the raised place, not the present one, since the tray may still be sliding up when
    // the pack leaves.
    const Point landing = raisedPosition() + slot.position() + slot.button().bounds().center() + scaled(LANDING_OFFSET);

    NodePtr pack = addCenteredSprite(layer, themedArt(packArtOf(type)), from);
    // The landing point is in the tray's parent, so it goes through the stage's space to reach the
    // layer's.
    tween(*pack, seconds)
        .moveTo(layer.stageToLocal(parent()->localToStage(landing)))
        .onComplete(*this, [&pack = *pack, onArrived = std::move(onArrived)] {
            discard(pack);
            callIfSet(onArrived);
        });
    return pack;
}

Point BoosterTray::stageBottom() const {
    const Rect stage = Rect::fromSize(KlnCore::stage->size());
    return parent()->stageToLocal({stage.center().x, stage.bottom()});
}

Point BoosterTray::raisedPosition() const {
    return stageBottom() - Point{bgBooster().width() / 2, bgBooster().height()};
}

} // namespace game
