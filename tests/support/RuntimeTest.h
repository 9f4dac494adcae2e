/*
 * Gives each test a runtime of its own, whose frames advance when the test steps it. Tests feed
 * input through the pointer, step or wait, then look at the stage or at what the recorders caught.
 */
#pragma once

#include "EmbeddedAssets.h"
#include "harness/Recorders.h"
#include "platform/Runtime.h"
#include "platform/scene/Picture.h"

#include <gtest/gtest.h>

#include <cmath>

/// A fixture with an empty stage on the virtual clock, one registered font and recording services.
class RuntimeTest : public testing::Test {
protected:
    static constexpr const char* FONT = "TestFont";

    // The font comes from the embedded assets even when a test passes a file set of its own, so
    // that set need not hold it.
    explicit RuntimeTest(platform::Size screenSize = {480, 800}, const platform::FileSet& assets = embeddedAssets())
        : runtime(assets, screenSize, clock, 1), stage(runtime.stage()), pointer(runtime.pointer()) {
        runtime.install(recorders.services());
        runtime.fonts().registerFont(FONT, embeddedAssets().read("fonts/quicksand"));
    }

    void stepFrames(int nbFrames) {
        for (int i = 0; i < nbFrames; ++i)
            runtime.step();
    }

    // Rounds to the nearest frame, so a product that lands just under a whole number does not lose
    // a frame.
    void wait(double seconds) { stepFrames(static_cast<int>(std::lround(seconds * platform::FRAMES_PER_SECOND))); }

    // No frame runs between the press and the release.
    void tap(platform::Point position) {
        pointer.press(position);
        pointer.release();
    }

    static platform::BitmapPtr solid(int width, int height, platform::Argb color = 0xFFFF0000) {
        return platform::share(platform::Bitmap(width, height, color));
    }

    // Members are built in this order: the runtime takes the clock, and the two references are
    // taken from the runtime, so neither may move ahead of what it needs.
    platform::VirtualClock clock;
    harness::Recorders recorders;
    platform::Runtime runtime;
    platform::Stage& stage;
    platform::Pointer& pointer;
    /// For the test's own callbacks.
    platform::Owner owner;
};
