/*
 * Sets up the scaling on the first frame, since the stage is not read before then, and afterwards
 * drives the current screen. A screen switch unloads the old screen, runs the one-time callback
 * and only then adds the new one. The clip list is shared by all screens.
 */
#include "kiln/core/KlnCore.h"

#include "kiln/core/Callbacks.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnClip.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/widgets/StatsOverlay.h"

#include <stdexcept>
#include <utility>

namespace kiln {

KlnCore::KlnCore(bool hasLateralFrames, int wRef, int hRef) {
    // The parameters hide the statics of the same name, hence the qualified names.
    KlnCore::hasLateralFrames = hasLateralFrames;
    KlnCore::wRef = wRef;
    KlnCore::hRef = hRef;
    _firstFrameListener = runtime().frameConstructed.connect(*this, [this] { addedToStage(); });
    KlnCore::unpauseAll();
}

void KlnCore::addedToStage() {
    // Makes this run once; the signal comes again with later frames.
    runtime().frameConstructed.disconnect(_firstFrameListener);
    _instance = this;
    stage = &runtime().stage();

    const double width = stage->stageWidth();
    const double height = stage->stageHeight();
    actualScreenRatio = width / height;
    // The cast avoids an integer division, which would turn 480 / 800 into 0 instead of 0.6.
    referenceScreenRatio = static_cast<double>(wRef) / hRef;
    scaleX = width / wRef;
    scaleY = height / hRef;
    // A 1080 x 1920 stage gives 2.25 across and 2.4 down, so 2.25.
    scale = std::min(scaleX, scaleY);
    log::debug("scaleX ", scaleX, ", scaleY ", scaleY, ", scale ", scale);
}

void KlnCore::switchToScreen(std::shared_ptr<KlnScreen> newScreen) {
    // This copy keeps the old screen alive until its unloading and the callback are over.
    if (const auto outgoing = currentScreen) {
        outgoing->unLoad();
        // The field is emptied before the call, so the callback can set one for the next switch.
        callIfSet(std::exchange(onUnloadedScreenCB, nullptr));
    }
    if (!stage)
        throw std::invalid_argument("Can not add Screen to null stage");
    // Set before the screen is added, as being added starts its initialisation, which may look up
    // the current screen.
    currentScreen = newScreen;
    stage->addChild(std::move(newScreen));
}

void KlnCore::unregisterAnimatedClips(bool removeChildren) {
    if (removeChildren)
        clips.forEach([](KlnClip& clip) { clip.removeFromParent(); });
    clips.clear();
}

void KlnCore::stopAnimatedClips() {
    clips.forEach([](KlnClip& clip) { clip.stop(); });
}

void KlnCore::showStats(double scale) {
    hideStats();
    containerStats = runtime().stage().add<StatsOverlay>();
    containerStats->setScale(scale);
}

void KlnCore::hideStats() {
    discard(containerStats);
}

void KlnCore::pauseAll() {
    runtime().enterFrame.disconnect(_frameListener);
}

void KlnCore::unpauseAll() {
    // Drops the present listener first, or a second call would make the screen update twice a
    // frame.
    KlnCore::pauseAll();
    _frameListener = runtime().enterFrame.connect(*this, [] {
        // Holds the screen for the whole update, which may itself switch to another.
        if (const auto screen = currentScreen)
            screen->update();
    });
}

void KlnCore::reset() {
    currentScreen.reset();
    containerStats.reset();
    localSave.reset();
    clips.clear();
    onUnloadedScreenCB = nullptr;
    _instance = nullptr;
    stage = nullptr;
    currentWorld = currentLevel = 0;
    currentLevelName.clear();
    scale = scaleX = scaleY = 1;
}

} // namespace kiln
