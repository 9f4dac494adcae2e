/*
 * Checks what the board draws and how it moves, apart from the score. Boards are written as text,
 * and shownBy paints a node into a draw list and returns the names of its pictures, so a test can
 * compare overlays and effects by name. The animation tests let a set time pass, look at a node in
 * mid-flight, then wait longer and check that it came back to rest.
 */
#include "game/Registry.h"
#include "game/meta/MissionVO.h"
#include "game/tilemap/BoardExtras.h"
#include "platform/core/Strings.h"
#include "support/BoardTest.h"

#include <gmock/gmock.h>

using namespace game;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// The symbols and texts that a node shows, back to front.
std::vector<std::string> shownBy(const Node& node) {
    // Painting fills the list from back to front, so the order of the names is also the order of
    // the layers. A counter over a lock comes out as its bare number.
    DrawList list;
    node.paint(list, {});
    std::vector<std::string> names;
    for (const DrawItem& item : list)
        names.push_back(item.bitmap->caption.symbol + item.bitmap->caption.text);
    return names;
}

class BoardLook : public BoardTest {
protected:
    // Centres of all the pictures that make up a tile, in child order, so that two calls can be
    // compared to see whether a piece has moved.
    std::vector<Point> piecePositionsAt(Cell cell) const {
        std::vector<Point> positions;
        for (const NodePtr& piece : board->tileAt(cell)->children())
            positions.push_back(piece->bounds().center());
        return positions;
    }
};

TEST_F(BoardLook, EachSpecialTileShowsItsOverlayAndFollowsTheColourBlindSetting) {
    // In board text the digit is the colour, L1 a lock with its count, c4 a tile for combo 4, a an
    // any-combo tile, s3 three screws and t tires. A space parts two tiles and a slash two rows.
    start("0 L1 L3 1c4 2a 3s3 4t");
    wait(1);
    touch({{0, 0}});
    const auto shownByTiles = [&] { return join(shownBy(board->gameSprite()), " "); };
    EXPECT_EQ(shownByTiles(), "Tile0 TileSelected TileGrey TileLocked TileGrey TileLockedTimed 3 Tile1 Combo4 "
                              "Tile2 ComboAny Tile3 TileScrewed3 Tile4 TileTire1");
    player().isColorBlind = true;
    // Tiles already on the board change their pictures with this call. Overlays such as TileLocked
    // and Combo4 look the same in both modes.
    board->updateDalto();
    EXPECT_EQ(shownByTiles(),
              "TileDalto0 TileSelected TileDaltoGrey TileLocked TileDaltoGrey TileLockedTimed 3 TileDalto1 Combo4 "
              "TileDalto2 ComboAny TileDalto3 TileScrewedDalto3 TileDalto4 TileTire1");
    EXPECT_THAT(shownBy(*board), Contains("TileDalto0BG"));
}

TEST_F(BoardLook, ALockCountsDownThenBreaksAndItsTileStaysGrey) {
    start("L2");
    Tile& tile = *board->tileAt({0, 0});
    // With a single hit left, the lock shows the plain picture without a number.
    tile.setLockedTimes(1);
    EXPECT_THAT(shownBy(tile), ElementsAre("TileGrey", "TileLocked"));
    tile.setLockedTimes(0);
    stepFrames(1);
    EXPECT_THAT(shownBy(tile), ElementsAre("TileGrey"));
    EXPECT_THAT(shownBy(*board), Contains("FXTileLocked").Times(1));
    EXPECT_THAT(sounds, ElementsAre("sndLock"));
}

TEST_F(BoardLook, TheFrameOverhangsOnlyWhereThereAreCells) {
    start("# # # / 0 1 # / 2 3 #");
    // The frame hangs out to the left of the board's origin, so its x is negative. The top row and
    // the right column hold nothing but holes, which is why only left and bottom get an overhang.
    const double overhang = -board->bmpTopTiles()->x;
    EXPECT_GT(overhang, 0);
    EXPECT_EQ(board->leftOffsetTopTiles(), overhang);
    EXPECT_EQ(board->bottomOffsetTopTiles(), overhang);
    EXPECT_EQ(board->topOffsetTopTiles() + board->rightOffsetTopTiles(), 0);

    start(BoardSetup{});
    EXPECT_EQ(board->bmpTopTiles(), nullptr);
    board->setScale(0.5);
    useBooster(BoosterType::Line, {0, 0});
    // The scale of 0.5 halves both sizes: (350 + 64 - 16) / 2 = 199 across and (350 + 64) / 2 =
    // 207 down. They hold even though this board has no frame picture.
    EXPECT_EQ(board->getWidth(), (5 * 70 + 64 - 16) / 2);
    EXPECT_EQ(board->getHeight(), (5 * 70 + 64) / 2);
}

TEST_F(BoardLook, ARefusedComboStillShowsItsBeams) {
    start("0 0c1 0");
    // The middle tile asks for combo 1, so nothing is cleared, yet the two beams appear and are
    // gone 1.3 seconds later.
    touch({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_THAT(shownBy(*board), Contains("FXLongColor0").Times(2));
    wait(1.3);
    EXPECT_THAT(shownBy(*board), Contains("FXLongColor0").Times(0));
}

TEST_F(BoardLook, ABlastBurstsOnlyOnceItsEmittersAreListed) {
    start("0 1");
    // Empties the list of clips first, so that the burst can come only from the emitters
    // registered on the next line.
    KlnCore::unregisterAnimatedClips(false);
    board->registerEmitters();
    useBooster(BoosterType::Line, {0, 0});
    stepFrames(1);
    EXPECT_THAT(shownBy(*board), Contains("Tile1FX").Times(25));
}

TEST_F(BoardLook, ShakesAndPulsesThatCutEachOtherShortLeaveEverythingInPlace) {
    start("0 1 2 / L2 3a 4c1");
    // Refills the third column with colour 2 again, so that each pass clears the same single tile.
    board->nextForcedColors = Grid<int>::fromRows({{0, 1, 2}});
    const auto atRest = piecePositionsAt({0, 1});
    // Each pass starts 0.2 seconds after the last, while the pieces are still off their places. A
    // shake that took its start from there would leave them shifted for good, which the check
    // against atRest would show.
    for (int i = 0; i < 3; ++i) {
        useBooster(BoosterType::OneColor, {2, 0});
        wait(0.2);
        EXPECT_NE(piecePositionsAt({0, 1}), atRest);
    }
    wait(1);
    EXPECT_EQ(piecePositionsAt({0, 1}), atRest);
    EXPECT_EQ(board->gameSprite().matrix(), Matrix{});
}

TEST_F(BoardLook, EveryOverlayMovesWithItsTile) {
    start("0 0 0 / 1t 2a 3c1");
    useBooster(BoosterType::OneColor, {0, 0});
    wait(0.3);
    for (const int col : {0, 1, 2}) {
        const Tile& tile = *board->tileAt({col, 1});
        // Measured inside the tile, so this is the give of the picture itself and not the fall of
        // the tile.
        const double drop = tile.childAt(0)->bounds().center().y;
        EXPECT_GT(drop, 5);
        // After the picture and the selected dot.
        EXPECT_NEAR(tile.childAt(2)->bounds().center().y, drop, 3) << col;
    }
}

TEST_F(BoardLook, DisarmingEndsTheGrowthAtOnceButNotAFall) {
    start("0 / 1");
    useBooster(BoosterType::DelOne, {0, 1});
    board->setBoosterFeedback(true);
    wait(0.1);
    // The board lists a falling tile under the cell where it will land, so this is the tile that
    // was on top.
    const Tile& falling = *board->tileAt({0, 1});
    EXPECT_GT(falling.scaleX, 1);
    board->setBoosterFeedback(false);
    EXPECT_EQ(falling.scaleX, 1);
    wait(0.5);
    EXPECT_EQ(falling.scaleX, 1);
    EXPECT_EQ(falling.position(), board->field().centerOf({0, 1}));
}

TEST_F(BoardLook, WantedTilesFlyToTheirIconWhichPulsesInPlace) {
    start("0 1 2");
    board->setPosition({40, 300});
    board->setScale(0.75);
    const auto icon = screen->add<Picture>(solid(24, 24));
    icon->setPosition({300, 50});
    // The number beside an icon is how many are still wanted: colour 0 lacks one, colour 1 none.
    // So the first tile flies off and the second stays on its cell.
    host.icons = {{MissionVO::COLOR[0], {icon.get(), 1}}, {MissionVO::COLOR[1], {icon.get(), 0}}};
    board->nextForcedColors = Grid<int>::fromRows({{0, 1, 2}});

    // Holding the pointers keeps the removed tiles readable after the board has let go of them.
    const std::vector<TilePtr> tiles = board->field().tiles();
    useBooster(BoosterType::Line, {0, 0});
    wait(0.1);
    EXPECT_GT(icon->scaleX, 1);
    // Starts a second pulse while the first still runs; the icon must end at its own size and
    // place all the same.
    useBooster(BoosterType::Line, {0, 0});
    wait(1);
    // The icon is 24 wide at {300, 50}, so its centre is {312, 62}. The tile's position is in
    // board units at scale 0.75 and has to be converted to the stage first.
    EXPECT_NEAR((board->field().localToStage(tiles[0]->position()) - Point{312, 62}).length(), 0, 1e-6);
    EXPECT_EQ(tiles[1]->position(), board->field().centerOf({1, 0}));
    EXPECT_NEAR((icon->position() - Point{300, 50}).length(), 0, 1e-6);
    EXPECT_EQ(icon->scaleX, 1);
}

TEST_F(BoardLook, TilesDropInAtTheStartAndShineInPlace) {
    start({.nbRows = 2, .nbCols = 2, .fallOnStartUp = true});
    const Tile& tile = *board->tileAt({1, 1});
    // Before any frame has run, the tile waits 100 above its cell and is invisible.
    EXPECT_EQ(tile.y, board->field().centerOf({1, 1}).y - 100);
    EXPECT_EQ(tile.alpha, 0);
    wait(0.25);
    EXPECT_EQ(tile.alpha, 1);

    shineAllTiles(*board);
    wait(0.7);
    EXPECT_EQ(tile.colorTransform, ColorTransform::tint(0xFFFFFF));
    wait(1);
    EXPECT_EQ(tile.position(), board->field().centerOf({1, 1}));
}

TEST_F(BoardLook, TheEndScattersTheTilesOfAWinAndDropsThoseOfALoss) {
    for (const bool isSuccess : {true, false}) {
        start("0 1 / 2 3");
        host.isSuccess = isSuccess;
        board->endGame();
        wait(1.5);
        EXPECT_FALSE(board->acceptsInput());
        EXPECT_EQ(board->bmpTopTiles()->alpha, 0);
        for (const TilePtr& tile : board->field().tiles()) {
            // How far the tile is from its cell. A win throws it at least 360 sideways and 600 up
            // or down; a loss drops it by exactly 700.
            const Point flight = tile->position() - board->field().centerOf(tile->cell);
            if (isSuccess)
                EXPECT_TRUE(std::abs(flight.x) >= 360 && std::abs(flight.y) >= 600);
            else
                EXPECT_EQ(flight, (Point{0, 700}));
        }
    }
}

TEST_F(BoardLook, StartingAgainReleasesTheFormerBoard) {
    const auto census = [&] {
        board->startMatchThree(boardText::setupOf(boardText::parse("0 0 0 L1 / 1 2s4 3 4")));
        // Counted right after the start, then the move leaves tweens and effects half done. The
        // next start has to clear those away too, or the second census would be higher than the
        // first.
        const std::array counts = {Counted<Node>::nbAlive(), KlnCore::clips.size(), runtime.tweens().nbTweens()};
        touch({{0, 0}, {1, 0}, {2, 0}});
        wait(0.2);
        return counts;
    };
    start("0");
    const auto first = census();
    EXPECT_EQ(census(), first);
}

} // namespace
