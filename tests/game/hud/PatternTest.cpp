/*
 * Checks how the small picture of a pattern marks its matched cells and lights the board tiles
 * standing on them. The tests call check and uncheck as falling tiles would, then look at bounds,
 * colour transforms and sounds.
 */
#include "game/hud/Pattern.h"

#include "support/GameTest.h"

using namespace game;
using namespace testing;

namespace {

class PatternTest : public GameTest {
protected:
    static bool isLit(const Node& node) { return node.colorTransform != ColorTransform{}; }

    const Grid<int> grid = Grid<int>::fromRows({{0, 1}, {0, 5}, {5, 6}});
    Pattern pattern{grid};
    Container tile;
    Container otherTile;
};

TEST_F(PatternTest, MarksACellOnceAboutItsCentreAndRestoresIt) {
    const Node& cell = *pattern.childNamed("cell1_0");
    const Rect home = cell.bounds();
    pattern.check(1, 0, true, &tile);
    // The second check of the same cell comes shortly after the first, so a repeated mark would
    // show as a second sound.
    wait(0.1);
    pattern.check(1, 0, true, &tile);
    pattern.check(0, 0, false);
    wait(0.2);
    EXPECT_THAT(sounds, ElementsAre("sndGSStar"));
    EXPECT_EQ(cell.bounds(), home.inflated(home.width / 8));
    EXPECT_TRUE(isLit(cell) && isLit(tile));

    pattern.uncheck(1, 0);
    EXPECT_EQ(cell.bounds(), home);
    EXPECT_FALSE(isLit(cell) || isLit(tile));
}

TEST_F(PatternTest, OnlyTilesThatStandOnMatchedCellsStayLit) {
    pattern.check(0, 0, false, &tile);
    // It falls onto the next matched cell, and one of its colour takes its place.
    pattern.check(0, 1, false, &tile);
    // The first tile has moved on to the next cell, so replacing it here must not put it out.
    pattern.check(0, 0, false, &otherTile);
    EXPECT_TRUE(isLit(tile) && isLit(otherTile));

    // Both fall once more, the first out of the pattern.
    pattern.uncheck(0, 0);
    pattern.check(0, 1, false, &otherTile);
    EXPECT_FALSE(isLit(tile));
    EXPECT_TRUE(isLit(otherTile));
}

TEST_F(PatternTest, OutlivesATileThatItLit) {
    // The temporary tile is destroyed at the end of this statement, so uncheck must not reach for
    // it.
    pattern.check(0, 0, false, std::make_shared<Container>().get());
    pattern.uncheck(0, 0);
    EXPECT_FALSE(pattern.isChecked(0, 0));
}

TEST_F(PatternTest, DrawsItselfLargerAndInTheColourBlindSet) {
    const BitmapPtr plain = pattern.getBmp(2);
    // The size fits two columns and three rows of 24 pixels, less 2.
    EXPECT_EQ(plain->size(), (Size{46, 70}));

    player().isColorBlind = true;
    const Pattern twin(grid);
    EXPECT_EQ(static_cast<Picture&>(*twin.childNamed("cell1_0")).bitmap, KlnSwf::getBmpAtFrame("MiniTileDalto", 2));
}

} // namespace
