/*
 * Drives the kiln core frame by frame on a small stage: how a screen is scaled to the device, what
 * a screen switch does to running clips, and how clips step, oscillate and are disposed. Clips are
 * registered with KlnCore, which walks them each frame, and stepsOf writes the step reached after
 * each frame as one digit, so a whole animation can be compared as a string.
 */
#include "kiln/core/KlnClip.h"
#include "kiln/core/KlnCore.h"
#include "support/KilnTest.h"

namespace kiln {
namespace {

struct Device {
    Size size;
    double scale;
    Point offset;
};

class DeviceTest : public testing::WithParamInterface<Device>, public KilnTest {
protected:
    DeviceTest() : KilnTest(GetParam().size) {}
};

TEST_P(DeviceTest, TheReferenceAreaIsScaledToFitAndCentred) {
    EXPECT_EQ(KlnCore::scale, GetParam().scale);
    EXPECT_EQ(screen->position(), GetParam().offset);

    const auto piece = screen->add<Picture>(solid(40, 20));
    screen->align(*piece, KlnScreen::RIGHT, KlnScreen::BOTTOM, 10, 10);
    EXPECT_EQ(piece->boundsOnStage().right(), stage.stageWidth() - 10);
    EXPECT_EQ(piece->bounds().bottom(), stage.stageHeight() + 10);
    screen->align(*piece);
    EXPECT_EQ(piece->boundsOnStage().center().x, stage.stageWidth() / 2);
}

// The reference area is 480 by 800. At 540 by 960 the width allows 1.125 and the height 1.2; the
// smaller wins, and the 60 pixels left over in height are split into an offset of 30.
INSTANTIATE_TEST_SUITE_P(Kiln, DeviceTest,
                         testing::Values(Device{{720, 1200}, 1.5, {0, 0}}, Device{{540, 960}, 1.125, {0, 30}},
                                         Device{{600, 800}, 1, {60, 0}}),
                         [](const auto& test) { return std::to_string(test.param.size.width) + "Wide"; });

using RootTest = RuntimeTest;

TEST_F(RootTest, NoScreenCanBeShownBeforeTheFirstFrame) {
    stage.add<KlnCore>();
    EXPECT_THROW(KlnCore::switchToScreen(std::make_shared<KlnScreen>()), std::invalid_argument);
}

class ClipTest : public KilnTest {
protected:
    std::shared_ptr<KlnClip> addClip(bool addAnimation = false) {
        auto clip = screen->add<KlnClip>(frames, addAnimation);
        KlnCore::registerAnimatedClip(*clip);
        clip->play();
        return clip;
    }

    /// The clip's current step after each of that many frames.
    std::string stepsOf(const KlnClip& clip, int nbFrames) {
        std::string steps;
        for (int i = 0; i < nbFrames; ++i) {
            runtime.step();
            steps += std::to_string(clip.currentFrame());
        }
        return steps;
    }

    // Separate bitmaps, so that a test can tell by identity which one is shown; the odd width
    // shows the pivot rounding down to 35.
    std::vector<BitmapPtr> frames = {solid(71, 40), solid(71, 40), solid(71, 40), solid(71, 40)};
};

TEST_F(ClipTest, ASwitchFreezesTheClipsListedSoFarAndRunsItsCallbackOnce) {
    const auto clip = addClip();
    int nbCalls = 0;
    KlnCore::onUnloadedScreenCB = [&] { ++nbCalls; };
    KlnCore::showStats();
    KlnCore::switchToScreen(std::make_shared<KlnScreen>());
    KlnCore::switchToScreen(std::make_shared<KlnScreen>());

    EXPECT_EQ(stepsOf(*clip, 3), "000");
    EXPECT_FALSE(screen->isOnStage());
    EXPECT_EQ(nbCalls, 1);
    EXPECT_EQ(stage.children().back(), KlnCore::containerStats);
}

TEST_F(ClipTest, StepsAtItsRateOrAlongItsAnimation) {
    EXPECT_EQ(stepsOf(*addClip(), 11), "11122233300");

    const auto once = addClip(true);
    int nbEnds = 0;
    once->loop = false;
    once->completed.connect(owner, [&] { ++nbEnds; });
    EXPECT_EQ(stepsOf(*once, 11), "01122333333");
    EXPECT_EQ(nbEnds, 1);

    const auto custom = addClip();
    // The steps count places in the animation's list, not bitmaps. The second registration under
    // the same name has no effect, or step 0 would show frames[0] instead of frames[3].
    custom->registerAnimation("Back", {3, 1}, {50, 10});
    custom->registerAnimation("Back", {0}, {1});
    custom->playAnimation("Back");
    EXPECT_EQ(stepsOf(*custom, 4), "0010");
    EXPECT_EQ(custom->getBitmap().bitmap, frames[3]);

    KlnCore::getKlnCore()->pauseAll();
    EXPECT_EQ(stepsOf(*custom, 4), "0000");
}

TEST_F(ClipTest, AnOscillationTurnsAtItsBoundsAndEnds) {
    const auto clip = addClip();
    clip->x = 6;
    clip->addPropertyTweening(Property::X, 2, 0, 10, 2);
    clip->addPropertyTweening(Property::Y, 1, 0, 100);
    // Turning at a bound costs a frame, hence 10 twice. The second turn, at 0, uses up the count
    // of 2 and x stays there.
    for (const int x : {8, 10, 10, 8, 6, 4, 2, 0, 0, 0, 0}) {
        runtime.step();
        EXPECT_EQ(clip->x, x);
    }
    EXPECT_EQ(clip->y, 11);
}

TEST_F(ClipTest, CentringThePivotKeepsThePictureInPlaceAndDecorationIgnoresThePointer) {
    const auto clip = addClip();
    clip->centerPivotAndReposition();
    EXPECT_EQ(clip->position(), (Point{35, 20}));
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 71, 40}));
    EXPECT_EQ(&pointer.targetAt({10, 10}), &stage);
}

TEST_F(ClipTest, AClipDisposedDuringTheWalkCostsNoOtherItsStep) {
    const auto first = addClip();
    const auto second = addClip();
    const auto third = addClip();
    second->loop = false;
    // The second clip ends during the walk and removes itself and the one before it; the third
    // must still get its step although the list shrank ahead of it.
    second->setCurrentFrame(3);
    second->completed.connect(owner, [&] {
        first->dispose();
        second->dispose();
        second->dispose();
    });

    EXPECT_EQ(stepsOf(*third, 1), "1");
    EXPECT_EQ(KlnCore::clips.size(), 1);
}

} // namespace
} // namespace kiln
