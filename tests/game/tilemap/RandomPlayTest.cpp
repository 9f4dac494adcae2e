/*
 * Plays up to 25 turns on random boards, one board for each seed from 1 to 12, and checks after
 * each turn that the board has come fully to rest. One generator draws the setup and the turns
 * while a second, given the same seed, serves the runtime, so a failing seed can be replayed.
 * Display nodes and clips are counted before the first turn, which exposes leaks that build up
 * over the turns.
 */
#include "game/tilemap/rules/MoveSearch.h"
#include "support/BoardTest.h"

using namespace game;

namespace {

constexpr int NB_TURNS = 25;

/// Plays at random on boards full of special tiles. The parameter is the seed.
class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
protected:
    void startRandomBoard() {
        runtime.random() = Random(GetParam());
        BoardSetup setup{.nbRows = 4 + random.below(4), .nbCols = 4 + random.below(4), .nbColors = 4 + random.below(2)};
        setup.specialGrid = Grid<int>(setup.nbCols, setup.nbRows, cellCode::PLAIN);
        // Later codes may land on a cell already taken, so a board holds at most these fifteen
        // special cells.
        for (const int code : {6, 6, 6, 7, 10, 12, 13, 12 + random.below(NB_COMBOS), 20, 20, 21, 21, 21, 22, 22})
            setup.specialGrid[{random.below(setup.nbCols), random.below(setup.nbRows)}] = code;
        start(setup);
        host.slots = {CB_HORIZONTAL, CB_VERTICAL, 2 + random.below(6), 2 + random.below(6)};
        host.isCollecting = board->hasLock = board->hasAnyComb = true;
    }

    /// Up to three boosters in quick succession, then a move while their tiles are still falling.
    void playTurn() {
        // The draw runs from -2 to 3, so on average half of the turns use no booster.
        for (int nbBoosters = random.below(6) - 2; nbBoosters > 0; --nbBoosters) {
            const std::vector<TilePtr> tiles = board->field().tiles();
            useBooster(BOOSTER_TYPES.at(random.below(3)), tiles.at(random.below(std::ssize(tiles)))->cell);
            host.booster.reset();
            stepFrames(random.below(30));
        }
        const std::vector<Triple> lines = getDoableCombos(board->cells());
        touch(lines.empty() ? getClickableTiles(board->cells(), 3) : CellList(lines[0].begin(), lines[0].end()));
    }

    void waitForRest() {
        // The cap of 120 waits turns a board that never settles into a failed check in the test
        // instead of an endless loop.
        for (int second = 0; second < 120 && runtime.tweens().nbTweens() > 0; ++second)
            wait(1);
    }

    void expectEveryTileAtHome() const {
        Cells cells = board->cells();
        for (const Cell cell : cells.cellsByRow()) {
            // Works on the copy of the cells; an empty result means that nothing above the cell
            // still had to fall.
            EXPECT_TRUE(affectAbove(cells, cell).empty()) << "a tile hangs in the air";
            if (const Tile* tile = board->tileAt(cell)) {
                EXPECT_EQ(tile->cell, cell);
                EXPECT_EQ(tile->matrix(), Matrix::translation(board->field().centerOf(cell)));
                EXPECT_EQ(tile->getBitmap().matrix(), Matrix::translation({1.0 * tile->pivotX, 1.0 * tile->pivotY}));
            }
        }
        EXPECT_TRUE(planRefill(cells, 0).empty());
        EXPECT_TRUE(findFiringSquares(cells).empty());
        EXPECT_EQ(board->gameSprite().nbChildren(), std::ssize(board->field().tiles()));
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlay, AlwaysSettlesAndHoardsNothing) {
    startRandomBoard();
    const std::size_t nbClips = KlnCore::clips.size();
    // Room for the twenty beams and for the overlays of inserted tiles, on top of the fixture's hold on the first
    // tiles.
    const std::size_t maxNbNodes = Counted<Node>::nbAlive() + 4 * board->field().tiles().size() + 50;

    for (int turn = 0; turn < NB_TURNS && !HasFailure(); ++turn) {
        SCOPED_TRACE(boardText::write(board->cells()));
        playTurn();
        waitForRest();
        EXPECT_TRUE(board->acceptsInput());
        expectEveryTileAtHome();
        EXPECT_EQ(runtime.tweens().nbTweens(), 0);
        EXPECT_EQ(KlnCore::clips.size(), nbClips);
        EXPECT_LE(Counted<Node>::nbAlive(), maxNbNodes);
    }
    // Guards against a run that passes only because no move ever scored.
    EXPECT_GT(host.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 13));

} // namespace
