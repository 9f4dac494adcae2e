#include "platform/desktop/MainLoop.h"
#include "platform/scene/Picture.h"
#include "platform/time/Tween.h"
#include "support/RuntimeTest.h"

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Keeps the pixels that it was given, and no others, as a desktop does.
class FakeWindow : public FrameTarget {
public:
    explicit FakeWindow(Size size) : screen(size.width, size.height) {}

    bool isShown() const override { return isMapped; }
    void present(const Bitmap& frame, const Rect& changed) override {
        EXPECT_TRUE(isMapped) << "drawn while hidden";
        areas.push_back(changed);
        // The frame is opaque, so drawing it copies it.
        screen.draw(frame, {.clip = changed});
    }

    bool isMapped = true;
    Bitmap screen;
    std::vector<Rect> areas;
};

class CountedPicture : public Picture {
public:
    using Picture::Picture;
    mutable int nbPaints = 0;

protected:
    void paintContent(DrawList& list, const DrawOptions& options) const override {
        ++nbPaints;
        Picture::paintContent(list, options);
    }
};

class MainLoopTest : public RuntimeTest {
protected:
    MainLoopTest() : RuntimeTest({60, 40}) {}

    /// Turns the loop as the desktop would when the player does nothing, until `end`.
    int turnUntil(FramePacer::Time end) {
        int nbTurns = 0;
        for (; next < end; ++nbTurns) {
            now = next;
            next = loop.turn(now);
        }
        return nbTurns;
    }

    static constexpr FramePacer::Time START{1h};
    FakeWindow window{stage.size()};
    MainLoop loop{runtime, window, START};
    FramePacer::Time now = START;
    FramePacer::Time next = START;
};

TEST_F(MainLoopTest, AHiddenWindowCostsNoCompositingAndGetsTheWholeFrameOnceShown) {
    const auto picture = stage.add<CountedPicture>(solid(10, 10));
    tween(*picture, 4).to(Property::X, 60).ease(ease::linear);

    turnUntil(START + 1s);
    EXPECT_EQ(window.areas.front(), Rect::fromSize(stage.size()));
    EXPECT_EQ(window.areas.back(), (Rect{15, 0, 10, 10}));
    EXPECT_TRUE(std::ranges::equal(window.screen.pixels(), runtime.screenshot().pixels()));

    // The desktop may drop what a window showed while it is away.
    window.isMapped = false;
    window.screen.fill(window.screen.rect(), 0xFF000000);
    const int nbPaints = picture->nbPaints;
    const std::size_t nbPresents = window.areas.size();
    const int nbHiddenTurns = turnUntil(START + 3s);
    EXPECT_EQ(picture->nbPaints, nbPaints);
    EXPECT_EQ(window.areas.size(), nbPresents);
    // The game goes on as before, in fewer and longer turns once it has been hidden for half a second.
    EXPECT_EQ(clock.nbFrames(), (now - START) / FramePacer::PERIOD + 1);
    EXPECT_NEAR(picture->x, clock.nbFrames() / 4.0, 1e-9);
    EXPECT_EQ(nbHiddenTurns, 30 + 90 / 4);

    window.isMapped = true;
    now = next;
    loop.turn(now);
    EXPECT_EQ(window.areas.size(), nbPresents + 1);
    EXPECT_EQ(window.areas.back(), Rect::fromSize(stage.size()));
    EXPECT_TRUE(std::ranges::equal(window.screen.pixels(), runtime.screenshot().pixels()));
}

} // namespace
} // namespace platform
