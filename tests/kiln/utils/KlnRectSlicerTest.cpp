/*
 * Checks how a room is cut into rectangles around its holes, first through the plain function and
 * then through the scene node that uses the holes to let the pointer through.
 */
#include "kiln/utils/KlnRectSlicer.h"
#include "support/KilnTest.h"

#include <gmock/gmock.h>

using namespace kiln;

namespace {

constexpr Rect ROOM{0, 0, 100, 100};

TEST(RectSlicingTest, CoversTheRoomLessItsHoles) {
    struct Case {
        std::vector<Rect> holes;
        std::vector<int> lines;
        std::vector<Rect> output;
    };
    const std::vector<Rect> aroundOneHole{{0, 0, 100, 40}, {0, 40, 30, 10}, {50, 40, 50, 10}, {0, 50, 100, 50}};
    // Holes are cut down to whole numbers, and each adds its top and bottom to the lines unless
    // they are there already. Pieces of equal width in adjoining bands are joined: with the
    // overlapping holes, {0, 10, 10, 30} spans the bands 10 to 20 and 20 to 40.
    Case cases[] = {
        {{{30, 40, 20, 10}}, {40, 50}, aroundOneHole},
        {{{30.7, 40.2, 20.9, 10.5}}, {40, 50}, aroundOneHole},
        {{{10, 10, 20, 20}, {40, 10, 20, 20}},
         {10, 30},
         {{0, 0, 100, 10}, {0, 10, 10, 20}, {30, 10, 10, 20}, {60, 10, 40, 20}, {0, 30, 100, 70}}},
        {{{10, 10, 30, 30}, {20, 20, 30, 30}},
         {10, 40, 20, 50},
         {{0, 0, 100, 10}, {0, 10, 10, 30}, {40, 10, 60, 10}, {50, 20, 50, 30}, {0, 40, 20, 10}, {0, 50, 100, 50}}},
        {{{0, 40, 30, 10}}, {40, 50}, {{0, 0, 100, 40}, {30, 40, 70, 10}, {0, 50, 100, 50}}},
        {{}, {}, {ROOM}},
        {{{100, 0, 10, 10}}, {}, {ROOM}},
        {{{-5, -5, 110, 110}}, {-5, 105}, {}},
    };
    for (auto& [holes, lines, output] : cases) {
        const CalculationData data = sliceFreeArea(ROOM, holes);
        EXPECT_EQ(data.lines, lines);
        EXPECT_THAT(data.outputRects, testing::UnorderedElementsAreArray(output));
    }
}

using KlnRectSlicerTest = KilnTest;

TEST_F(KlnRectSlicerTest, AnUnseenSlicerLetsThePointerThroughItsCurrentHolesOnly) {
    const auto slicer = screen->add<KlnRectSlicer>();
    slicer->alpha = 0;
    slicer->setRoomRect(ROOM);
    for (const Rect hole : {Rect{60, 60, 30, 30}, Rect{30.7, 40.2, 20.9, 10.5}}) {
        slicer->setSourceRects({hole});
        slicer->redraw({.drawRoomBounds = true, .drawHorizontalLines = true, .drawPoints = true});
    }
    EXPECT_EQ(slicer->sourceRects().front(), (Rect{30, 40, 20, 10}));
    // The four rectangles around the hole have 16 corners, of which 12 are distinct.
    EXPECT_EQ(slicer->calculate().points.size(), 12U);
    EXPECT_EQ(&pointer.targetAt({40, 45}), &stage);
    // This point lies in the first hole, which the second setSourceRects() replaced.
    EXPECT_EQ(&pointer.targetAt({75, 75}), slicer.get());
}

} // namespace
