/*
 * Runs a screen's life from fade-in to disposal. The delay before the fade-in equals the fade-out
 * of the screen being left, so the two follow each other. The end of the fade-out discards the
 * screen.
 */
#include "game/screens/DorvScreen.h"

#include "game/screens/DoubleTapGuard.h"
#include "kiln/core/Callbacks.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnClip.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

/// In pixels, whatever the scale.
constexpr double SLIDE = 10;

} // namespace

void DorvScreen::initialize() {
    KlnScreen::initialize();
    KlnCore::getKlnCore()->disposed.connect(*this, [this] { onDisposed(); });
    guardAgainstDoubleTap();
    alpha = 0;
    y = SLIDE;
    isPointerEnabled = false;
    tween(*this, FADE_SECONDS).delay(FADE_SECONDS).fadeTo(1).to(Property::Y, 0).onComplete(*this, [this] {
        onInitializeComplete();
    });
}

void DorvScreen::onInitializeComplete() {
    // Also skipped, with the callback below, if the screen is left during its fade-in, because
    // that cancels the tween's completion.
    isPointerEnabled = true;
    callIfSet(initializedCB);
}

void DorvScreen::onDisposed() {
    forEachNode(*this, [](Node& node) {
        if (auto* clip = dynamic_cast<KlnClip*>(&node); clip && clip->isPlaying)
            KlnCore::registerAnimatedClip(*clip);
    });
}

void DorvScreen::unLoad() {
    _hasBeenLeft = true;
    setInteractive(false);
    // Clips are only decoration, so sparkles may go on through the fade.
    forEachNode(*this, [](Node& node) {
        if (!dynamic_cast<KlnClip*>(&node))
            node.cancelCallbacks();
    });
    // Started after the cancelling above, since its completion is owned by this screen too and
    // would otherwise be dropped.
    tween(*this, FADE_SECONDS).fadeTo(0).by(Property::Y, SLIDE).onComplete(*this, [this] { discard(*this); });
}

void DorvScreen::dispose() {
    // Also cuts this screen's own link to the signal emitted below, so that the screens still
    // alive answer it and not this one.
    cancelCallbacks();
    discardChildren(*this);
    KlnScreen::dispose();
    KlnCore::getKlnCore()->disposed.emit();
}

} // namespace game
