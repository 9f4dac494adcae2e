/*
 * Checks a progress bar made of a start, a fill that stretches and an end that follows it, then
 * the scaling of its height and layer offsets.
 */
#include "kiln/ui/KlnBar.h"
#include "support/KilnTest.h"

using namespace kiln;

namespace {

using KlnBarTest = KilnTest;

TEST_F(KlnBarTest, StretchesItsFillToTheProgress) {
    KlnBar bar(solid(10, 8), solid(4, 8), solid(10, 8), {.fullBarSize = 184, .barEndOffset = -2});
    const Node& fill = *bar.childAt(1);
    const Node& end = *bar.childAt(2);
    EXPECT_FALSE(fill.isVisible);

    // The fill is progress * 184 less the two 10-wide ends, and not below 0: 0.5 gives 92 - 20 =
    // 72. Progress is clamped to 0..1 and kept to three decimals. At 0 the fill keeps its last
    // width, so the order of these rows matters.
    const struct {
        double written, stored, fillWidth;
    } steps[] = {
        {0.5, 0.5, 72}, {0.05, 0.05, 0}, {0.12345, 0.123, 2.632}, {0.0004, 0, 2.632},
        {1.7, 1, 164},  {-1, 0, 164},    {NAN, 0, 164},
    };
    for (const auto& [written, stored, fillWidth] : steps) {
        SCOPED_TRACE(written);
        bar.setProgress(written);
        EXPECT_EQ(bar.progress(), stored);
        EXPECT_EQ(end.isVisible, stored > 0);
        EXPECT_NEAR(fill.width(), fillWidth, 1e-9);
        EXPECT_NEAR(end.x, 10 + fillWidth - 2, 1e-9);
    }

    bar.setProgress(0.5);
    bar.reset();
    EXPECT_EQ(end.x, 8);
    bar.setProgress(0.5);
    EXPECT_EQ(fill.width(), 72);
}

TEST_F(KlnBarTest, ScalesItsHeightAndTheOffsetsOfItsLayers) {
    KlnCore::scale = 2.25;
    KlnBar bar(solid(10, 8), solid(4, 8), solid(10, 8), {.fullBarSize = 100, .forcedHeight = 5});
    bar.addFront(solid(3, 3), 4, 0);
    bar.addBackground(solid(7, 7), 0, -2);
    // The background goes in at index 0 and moves the bar's three parts up by one. Offsets scale,
    // -2 * 2.25 = -4.5, while added layers keep their size.
    EXPECT_EQ(bar.childAt(0)->bounds(), (Rect{0, -4.5, 7, 7}));
    EXPECT_EQ(bar.childAt(1)->bounds(), (Rect{0, 0, 10, 11}));
    EXPECT_EQ(bar.childAt(4)->bounds(), (Rect{9, 0, 3, 3}));
}

} // namespace
