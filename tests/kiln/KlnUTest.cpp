/*
 * Checks the small helpers of KlnU one by one: number and time formats, list and grid operations,
 * shuffling, class names, angles and pixel scaling. Tests that need a screen or the runtime use
 * the KilnTest fixture; the others are plain tests.
 */
#include "kiln/utils/KlnU.h"
#include "support/KilnTest.h"

#include <climits>

namespace kiln {
namespace {

using Ints = std::vector<int>;

TEST(KlnU, FormatsNumbersAndDurations) {
    // INT_MIN has no positive counterpart in an int, so simply dropping its sign would overflow.
    const std::pair<int, const char*> numbers[] = {{0, "0"},       {999, "999"},          {1000, "1,000"},
                                                   {-123, "-123"}, {-172800, "-172,800"}, {INT_MIN, "-2,147,483,648"}};
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(KlnU::getComaFormat(value), text);

    // Parts of a second are cut off, and from one hour on the format changes: 3.66e6 ms are 61
    // minutes, 1h01.
    const std::pair<double, const char*> durations[] = {{0, "0:00"},      {59'999, "0:59"},      {3'599'000, "59:59"},
                                                        {3.66e6, "1h01"}, {61 * 3.6e6, "61h00"}, {-5000, "0:00"}};
    for (const auto& [ms, text] : durations)
        EXPECT_EQ(KlnU::getTimeFromMS(ms), text);

    // Only the low eight bits are kept, so 261 reads as 5.
    EXPECT_EQ(KlnU::decToBin(256 + 5), "00000101");
    EXPECT_EQ(KlnU::binToDec("101"), 5);
    EXPECT_EQ(KlnU::arrayToCSV({1, 2, 3, 4, 5, 6, 7}, 3), "1,2,3\n4,5,6\n7");
}

TEST(KlnU, TurnsMirrorsAndThinsLists) {
    const Ints grid = {1, 2, 3, 4, 5, 6};
    // Rows 1 2 3 and 4 5 6 turn clockwise into three rows of two, starting with 4 1.
    EXPECT_EQ(KlnU::rotate(grid, 3), (Ints{4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(KlnU::rotate(grid, 3, false), (Ints{3, 6, 2, 5, 1, 4}));
    EXPECT_EQ(KlnU::hMirror(grid, 3), (Ints{3, 2, 1, 6, 5, 4}));

    // Equal neighbours would expose a removal that skips the item after each one it takes out.
    Ints repeated = {1, 1, 1, 2, 1, 2};
    EXPECT_TRUE(KlnU::hasDuplicate(repeated));
    KlnU::removeDuplicate(repeated);
    EXPECT_EQ(repeated, (Ints{1, 2}));

    std::vector<Point> points = {{1, 1}, {1, 1}, {1, 2}};
    KlnU::cleanArrayFrom(points, {{1, 1}});
    EXPECT_EQ(points, (std::vector<Point>{{1, 2}}));
}

using KlnUTest = KilnTest;

TEST_F(KlnUTest, EveryOrderOfAShuffleIsAboutAsLikely) {
    std::map<Ints, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[KlnU::shuffleArray(Ints{1, 2, 3})];
    EXPECT_EQ(counts.size(), 6);
    // Six orders share 6000 shuffles, 1000 each; the margin is about three standard deviations.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 90);
}

TEST_F(KlnUTest, NamesClassesMeasuresAnglesAndEnlargesPixels) {
    const Node& node = *screen;
    EXPECT_EQ(KlnU::getClassName(node), "kiln.KlnScreen");
    EXPECT_EQ(KlnU::getClassName(node, true), "KlnScreen");
    EXPECT_DOUBLE_EQ(KlnU::getAngle(5, 0, 5, 5), 270);

    Bitmap small(3, 2);
    small.fill({1, 1, 1, 1}, 0xFF000000);
    const BitmapPtr enlarged = KlnU::getScaledBitmapData(small, 3);
    EXPECT_EQ(enlarged->size(), (Size{9, 6}));
    // The pixel at (1, 1) becomes a sharp block of 3 by 3 at (3, 3).
    EXPECT_EQ(enlarged->visibleBounds(), (Rect{3, 3, 3, 3}));
}

} // namespace
} // namespace kiln
