/*
 * Checks a button with separate contents for its up, down and disabled looks, by reading a pixel
 * of the screen and by tapping. The fixture's click listener stores what selected() returns during
 * the click, so selectionAtClicks shows both how many clicks came through and whether a toggle had
 * flipped by then.
 */
#include "kiln/ui/KlnButton.h"
#include "support/KilnTest.h"

using namespace kiln;

namespace {

constexpr Argb UP = 0xFF0000FF;
constexpr Argb DOWN = 0xFF00FF00;

class KlnButtonTest : public KilnTest {
protected:
    KlnButtonTest() {
        button->on(EventType::Click, owner, [this] { selectionAtClicks.push_back(button->selected()); });
    }

    Argb shownColor() const { return runtime.screenshot().pixelAt(1, 1); }
    static Container& contentsOf(const NodePtr& look) { return *look->asContainer(); }

    ButtonPtr button = screen->add<KlnButton>(solid(101, 60, UP), solid(101, 60, DOWN));
    std::vector<bool> selectionAtClicks;
};

TEST_F(KlnButtonTest, ThePressOffsetShiftsOnlyLaterContents) {
    KlnCore::scale = 2.25;
    button->addImage(solid(21, 20), KlnButton::BOTH, {.xOffset = -3});
    button->setOffsets(0, 5);
    button->addText("OK", KlnButton::BOTH, {.font = FONT, .width = 80, .height = 20});

    const Container& up = contentsOf(button->upState());
    const Container& down = contentsOf(button->downState());
    // Scaled offsets are cut to whole pixels: -3 * 2.25 = -6.75 becomes -6, and (101 - 21) / 2 - 6
    // = 34. The image was added before setOffsets, so both looks agree.
    EXPECT_EQ(up.childAt(1)->position(), (Point{34, 20}));
    EXPECT_EQ(down.childAt(1)->position(), (Point{34, 20}));
    // This text is wider than the button.
    EXPECT_EQ(up.childAt(2)->position(), (Point{-39.5, 7.5}));
    // Added after setOffsets, the text stands lower in the down look by 5 * 2.25, cut to 11: 7.5 +
    // 11 = 18.5.
    EXPECT_EQ(down.childAt(2)->position(), (Point{-39.5, 18.5}));
}

TEST_F(KlnButtonTest, ADisabledButtonShowsOnlyItsOwnContentsAndIgnoresThePointer) {
    button->addImage(solid(10, 10, 0xFF808080), KlnButton::DISABLEDSTATE, {.centered = false});
    button->addImage(solid(30, 30), KlnButton::ALL);
    button->clearStates();
    button->setEnabled(false);
    tap({5, 5});
    EXPECT_EQ(shownColor(), 0xFF808080);
    EXPECT_EQ(button->width(), 10);
    EXPECT_TRUE(selectionAtClicks.empty());

    button->setEnabled(true);
    EXPECT_EQ(shownColor(), UP);
    pointer.press({50, 50});
    EXPECT_EQ(shownColor(), DOWN);
    pointer.release();
    EXPECT_EQ(selectionAtClicks, std::vector{false});
}

TEST_F(KlnButtonTest, AToggleFlipsBeforeEachClick) {
    // Having called setSelected at all is what makes taps flip the button, even though it ends up
    // unselected; a button without such a call stays unselected when clicked.
    button->setSelected(true);
    button->setSelected(false);
    tap({5, 5});
    EXPECT_EQ(shownColor(), DOWN);
    tap({5, 5});
    EXPECT_EQ(shownColor(), UP);
    EXPECT_EQ(selectionAtClicks, (std::vector{true, false}));
}

TEST_F(KlnButtonTest, EmptiedLooksTakeNewBackgrounds) {
    button->setOffsets(2, 3);
    button->updateStates(nullptr, KlnButton::ALL);
    button->updateStates(solid(20, 10), KlnButton::UPSTATE, {.centered = false});
    button->updateStates(solid(20, 10), KlnButton::DOWNSTATE, {.centered = false});
    EXPECT_EQ(button->upState()->bounds(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(button->downState()->bounds(), (Rect{2, 3, 20, 10}));
}

TEST_F(KlnButtonTest, ThePivotMovesTheLooksAndTheHitArea) {
    button->centerPivot();
    button->setPosition({200, 200});
    EXPECT_EQ(button->bounds(), (Rect{150, 170, 101, 60}));
    tap({151, 171});
    // This point would hit the button if the pivot were ignored, as it would then cover 200 to 301
    // by 200 to 260, but it misses the moved one.
    tap({260, 240});
    EXPECT_EQ(selectionAtClicks.size(), 1U);
}

TEST_F(KlnButtonTest, CanBeDisposedByItsOwnClick) {
    const auto label = std::make_shared<KlnText>("OK", TextOptions{.font = FONT});
    button->addDisplayObject(label, KlnButton::BOTH);
    // A node has one parent, so giving the same object to both looks leaves it in the down look.
    EXPECT_EQ(label->parent(), button->downState().get());
    button->on(EventType::Click, owner, [this] { button->dispose(); });
    tap({5, 5});
    tap({5, 5});
    button->dispose();
    EXPECT_EQ(selectionAtClicks.size(), 1U);
    EXPECT_FALSE(button->data);
    EXPECT_EQ(label->nbChildren(), 0);
}

} // namespace
