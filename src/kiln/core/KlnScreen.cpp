/*
 * Places a screen in the middle of the device and runs its clips. Being added to the stage
 * triggers the set-up, which shifts the screen along the axis with room to spare; black bars, if
 * asked for, follow on a later signal. Unloading reverses this: it empties the clip list, takes
 * the bars off and leaves the stage.
 */
#include "kiln/core/KlnScreen.h"

#include "kiln/core/KlnClip.h"
#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnSwf.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

#include <array>

namespace kiln {
namespace {

constexpr double SHORT_SIDE = 480;
constexpr double LONG_SIDE = 800;
constexpr double BAR_DEPTH = 100;
// In reference units, just outside the 480 x 800 area: left and right here, above and below in
// END_BARS.
constexpr std::array<Rect, 2> SIDE_BARS = {
    {{-BAR_DEPTH, 0, BAR_DEPTH, LONG_SIDE}, {SHORT_SIDE, 0, BAR_DEPTH, LONG_SIDE}}};
constexpr std::array<Rect, 2> END_BARS = {
    {{0, -BAR_DEPTH, SHORT_SIDE, BAR_DEPTH}, {0, LONG_SIDE, SHORT_SIDE, BAR_DEPTH}}};

bool isDeviceWider() {
    return KlnCore::actualScreenRatio > KlnCore::referenceScreenRatio;
}

} // namespace

KlnScreen::KlnScreen() {
    // Waits for the stage, since the set-up needs the scale and the stage's size.
    once(EventType::AddedToStage, *this, [this] { initialize(); });
}

void KlnScreen::initialize() {
    Stage& stage = runtime().stage();
    // Added again so that the statistics lie above the screen that has just come on top.
    if (KlnCore::containerStats)
        stage.addChild(KlnCore::containerStats);
    if (KlnCore::hasLateralFrames)
        _frameListener = runtime().frameConstructed.connect(*this, [this] { addLateralFrames(); });

    const bool isPortrait = KlnCore::wRef < KlnCore::hRef;
    if (isDeviceWider()) {
        // A 1200 x 1600 stage has the ratio 0.75 against 0.6 and the scale 2, so x = (1200 - 960)
        // / 2 = 120.
        x = xOffset = (stage.stageWidth() - scaled(isPortrait ? SHORT_SIDE : LONG_SIDE)) / 2;
    } else {
        // A 1080 x 1920 stage has the scale 2.25, so y = (1920 - 1800) / 2 = 60. Equal ratios also
        // come here and give 0.
        y = yOffset = (stage.stageHeight() - scaled(isPortrait ? LONG_SIDE : SHORT_SIDE)) / 2;
        log::debug("yOffset ", yOffset);
    }
}

void KlnScreen::addLateralFrames() {
    runtime().frameConstructed.disconnect(_frameListener);
    if (KlnCore::actualScreenRatio == KlnCore::referenceScreenRatio)
        return;
    const BitmapPtr black = KlnSwf::getSwfBitmapData("BlackSquare", {.ignoreKlnCoreScale = true});
    for (const Rect& area : isDeviceWider() ? SIDE_BARS : END_BARS) {
        const auto bar = add<Container>();
        bar->add<Picture>(black);
        // The bars are children of the screen and move with its offset. At scale 2 the left one
        // starts 200 pixels left of the screen's origin, which covers a 120-pixel gap.
        bar->setPosition(scaled(area.topLeft()));
        bar->setWidth(scaled(area.width));
        bar->setHeight(scaled(area.height));
        _blackFrames.push_back(bar);
    }
}

void KlnScreen::removeLateralFrames() {
    // Needed for a screen that goes before its bars were made, or they would still be added.
    runtime().frameConstructed.disconnect(_frameListener);
    for (const NodePtr& bar : _blackFrames)
        bar->removeFromParent();
    _blackFrames.clear();
}

void KlnScreen::align(Node& displayObject, Alignment hAlign, Alignment vAlign, double hMargin, double vMargin) {
    // Horizontal positions count from the screen's origin, so LEFT and RIGHT use x to reach the
    // device's edges. With x = 120, scale 2, a node 100 wide and a margin of 10, RIGHT gives 860 -
    // 10 + 120 = 970; the node ends at 1190 on a 1200-pixel stage.
    const double spareWidth = scaled(SHORT_SIDE) - displayObject.width();
    if (hAlign == CENTER)
        displayObject.x = spareWidth / 2 + hMargin;
    else if (hAlign == LEFT)
        displayObject.x = hMargin - x;
    else if (hAlign == RIGHT)
        displayObject.x = spareWidth - hMargin + x;

    const double spareHeight = runtime().stage().stageHeight() - displayObject.height();
    if (vAlign == MIDDLE)
        displayObject.y = spareHeight / 2 + vMargin;
    else if (vAlign == TOP)
        displayObject.y = vMargin;
    else if (vAlign == BOTTOM)
        displayObject.y = spareHeight + vMargin;
}

void KlnScreen::update() {
    KlnCore::clips.forEach([](KlnClip& clip) {
        // A paused clip stays listed and goes on from its step once it plays again.
        if (clip.isPlaying)
            clip.update();
    });
}

void KlnScreen::unLoad() {
    dispose();
    cancelCallbacks();
    removeFromParent();
}

void KlnScreen::dispose() {
    // The list is shared, so it must be empty before the next screen fills it. The clips keep
    // their parents.
    KlnCore::unregisterAnimatedClips(false);
    removeLateralFrames();
}

} // namespace kiln
