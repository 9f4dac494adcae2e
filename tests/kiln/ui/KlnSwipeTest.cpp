/*
 * Drives a pager with simulated touches and checks where its pages come to rest and which
 * callbacks ran. Except in the dots test, build() makes the swipe and hooks callbacks that append
 * to the shared calls string. Slides take time, so a test that wants the resting position must
 * wait before it reads scroll().
 */
#include "kiln/ui/KlnSwipe.h"
#include "support/KilnTest.h"

using namespace kiln;

namespace {

/// Three pages of 720 by 1200 pixels.
class KlnSwipeTest : public KilnTest {
protected:
    KlnSwipeTest() : KilnTest({720, 1200}) {}

    void build(bool isVertical = false) {
        swipe = screen->add<KlnSwipe>(480, 800, isVertical);
        for (int i = 0; i < 3; ++i)
            swipe->addPage();
        swipe->onNextCB = [this] { calls += "next" + std::to_string(swipe->currentPage()) + " "; };
        swipe->onPrevCB = [this] { calls += "prev" + std::to_string(swipe->currentPage()) + " "; };
        swipe->onSetPageCB = [this] { calls += "set" + std::to_string(swipe->currentPage()) + " "; };
    }

    static ButtonPtr arrowAt(double x) {
        auto arrow = std::make_shared<KlnButton>(solid(50, 50), solid(50, 50));
        arrow->x = x;
        return arrow;
    }

    void flick(Point travel) {
        pointer.press(MIDDLE);
        pointer.move(MIDDLE + travel);
        pointer.release();
        wait(0.6);
    }

    // The first page's origin on the stage, so -720 across means that the second page fills the
    // screen.
    Point scroll() const { return swipe->pages[0]->localToStage({}); }

    static constexpr Point MIDDLE{360, 600};
    std::shared_ptr<KlnSwipe> swipe;
    std::string calls;
};

TEST_F(KlnSwipeTest, SwipesTurnPagesAlongTheirAxisAndStopAtTheEnds) {
    for (const bool isVertical : {false, true}) {
        build(isVertical);
        calls.clear();
        const Point forward = isVertical ? Point{0, 200} : Point{-200, 0};
        // The first and fifth travels push past an end and the third crosses the axis, so three
        // turns remain. The entry next0 before set1 shows that a turn is announced while the old
        // page is still current.
        for (const Point travel : {forward * -1, forward, Point{forward.y, forward.x}, forward, forward, forward * -1})
            flick(travel);
        EXPECT_EQ(calls, "next0 set1 next1 set2 prev2 set1 ");
        EXPECT_EQ(scroll(), (isVertical ? Point{0, 1200} : Point{-720, 0}));
        EXPECT_EQ(swipe->pages[1]->localToStage({}), Point{});
        swipe->dispose();
    }
}

TEST_F(KlnSwipeTest, ADragStartsAtFivePixelsStaysInBoundsAndSlidesBack) {
    build();
    std::vector<bool> scrolls;
    swipe->onScrollCB = [&](bool isScrolling) { scrolls.push_back(isScrolling); };
    pointer.press(MIDDLE);
    pointer.move({356, 600});
    EXPECT_FALSE(swipe->isDragging);
    pointer.move({355, 600});
    EXPECT_TRUE(swipe->isDragging);
    pointer.move({700, 500});
    EXPECT_EQ(scroll(), Point{});
    // Travel counts from 355, where the drag began, not from the press at 360: 55 - 355 = -300.
    pointer.move({55, 500});
    EXPECT_EQ(scroll(), (Point{-300, 0}));
    EXPECT_FALSE(swipe->isCentered());

    // A quick flick of 200 pixels turns the page, yet these 300, held for a second, slide back.
    wait(1);
    pointer.release();
    wait(0.6);
    EXPECT_TRUE(swipe->isCentered());
    EXPECT_EQ(scroll(), Point{});
    EXPECT_EQ(scrolls, (std::vector{true, false}));
    EXPECT_EQ(calls, "");
}

TEST_F(KlnSwipeTest, ArrowsMoveOnePageAndHideAtTheEnds) {
    build();
    const ButtonPtr prev = arrowAt(0);
    const ButtonPtr next = arrowAt(100);
    swipe->setPrevButton(prev);
    swipe->setNextButton(next);
    swipe->setNextButton(next);
    swipe->enable();
    swipe->setInvisibleNextPrev(true);
    EXPECT_FALSE(prev->isVisible);

    tap({110, 10});
    // Lands during the first slide, so page 1 never comes to rest and no set1 is reported.
    tap({110, 10});
    wait(0.6);
    EXPECT_EQ(calls, "next0 next1 set2 ");
    EXPECT_TRUE(prev->isVisible);
    EXPECT_FALSE(next->isVisible);

    swipe->disable();
    tap({10, 10});
    flick({200, 0});
    EXPECT_EQ(scroll(), (Point{-1440, 0}));
}

TEST_F(KlnSwipeTest, AJumpOrANewDragOverrulesASlide) {
    build();
    swipe->setCurrentPage(0);
    swipe->setCurrentPage(1);
    swipe->jumpToPage(2);
    // Gives a surviving slide to page 1 the time to pull the pages off -1440.
    wait(0.6);
    EXPECT_EQ(scroll(), (Point{-1440, 0}));
    swipe->setPage(0);
    EXPECT_EQ(calls, "next0 set0 ");

    tap(MIDDLE);
    pointer.press(MIDDLE);
    pointer.move({355, 600});
    pointer.move({255, 600});
    wait(0.1);
    EXPECT_EQ(scroll(), (Point{-100, 0}));
}

TEST_F(KlnSwipeTest, TheDotsStayCentredAndMarkTheCurrentPage) {
    KlnCore::scale = 2;
    swipe = screen->add<KlnSwipe>(480, 800);
    swipe->setPageIndicator(solid(20, 20, 0xFF0000FF), solid(20, 20, 0xFF00FF00), 240, 10, 8);
    const Node& dots = *swipe->childAt(1);
    swipe->addPage();
    // Scale 2 turns the centre 240 into 480. One dot starts at 480 - 10 = 470; two, with a gap of
    // 8 * 2, are 56 wide and start at 480 - 28 = 452.
    EXPECT_EQ(dots.bounds(), (Rect{470, 20, 20, 20}));
    swipe->addPage();
    EXPECT_EQ(dots.bounds(), (Rect{452, 20, 56, 20}));

    swipe->setCurrentPage(1);
    const Bitmap shot = runtime.screenshot();
    EXPECT_EQ(shot.pixelAt(460, 30), 0xFF0000FF);
    EXPECT_EQ(shot.pixelAt(500, 30), 0xFF00FF00);
}

TEST_F(KlnSwipeTest, CanBeDisposedByItsOwnCallback) {
    build();
    const ButtonPtr content = swipe->pages[1]->addChild(arrowAt(0));
    // Disposes of the swipe while it is still handling the gesture; the later flick and second
    // dispose() must then do nothing.
    swipe->onNextCB = [this] { swipe->dispose(); };
    flick({-200, 0});
    flick({200, 0});
    swipe->dispose();
    EXPECT_FALSE(content->data);
    EXPECT_FALSE(stage.hasListener(EventType::Swipe));
    EXPECT_EQ(calls, "");
}

} // namespace
