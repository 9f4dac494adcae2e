/*
 * Plays the animated lessons and checks that each makes the move it teaches, whatever board the
 * random generator deals. watch() does the work: it builds a demonstration for each seed, taps on
 * it, lets the first cycle finish and passes the board to the test's own check. It also makes sure
 * that a demonstration leaves the player's deck and session counts as they were.
 */
#include "game/hud/demos/DemoCombo.h"
#include "kiln/core/Disposal.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using enum Lesson::Demonstration;

constexpr int NB_SEEDS = 12;

class DemonstrationsTest : public GameTest {
protected:
    /// Plays a first cycle on many seeds, under a finger that taps all over the board, and checks how it ends.
    void watch(const std::function<std::shared_ptr<TutoGameMap>()>& make, int nbMoves,
               const std::function<void(const GameMap&)>& check) {
        // None of the demonstrated combos may come from here.
        const DeckSlots deck = player().selectedCombo = {NO_COMBO, NO_COMBO, NO_COMBO, NO_COMBO};
        for (int seed = 0; seed < NB_SEEDS; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            // The generator is replaced before make() runs, so the board dealt for a seed is the
            // same on each run and a failure can be repeated.
            runtime.random() = Random(seed);
            auto demonstration = screen->addChild(make());
            demonstration->setPosition({240, 400});
            wait(0.5);
            // Taps on the tiles must not count: an extra move made by the finger would show in
            // nbMoves below.
            for (const TilePtr& tile : demonstration->board().field().tiles())
                tap(tile->localToStage({}));
            // Three seconds for each move and one to spare: 4 for one move, 7 for two.
            wait(3 * nbMoves + 1);

            EXPECT_EQ(demonstration->board().nbMoves(), nbMoves);
            check(demonstration->board());
            // A square would shake the screen.
            EXPECT_THAT(sounds, Not(Contains("sndCombo4")));
            EXPECT_EQ(player().selectedCombo, deck);
            EXPECT_EQ(Registry::nbTilesKilledForSession + Registry::nbCombosForSession, 0);
            // Removes the demonstration before the next seed, so that taps and counts concern one
            // board at a time.
            discard(demonstration);
        }
    }
};

TEST_F(DemonstrationsTest, EachLessonMakesTheMoveThatItTeaches) {
    // Only the listed counters are compared. First clears three tiles of one colour with no combo,
    // whereas Lock clears five with one combo and one lock.
    const std::pair<Lesson::Demonstration, std::map<std::string, int>> cases[] = {
        {First, {{"nbCombos", 0}, {"nbTiles", 3}, {"nbColor1", 3}}},
        {Combo, {{"nbCombos", 1}, {"nbCombo0", 1}}},
        {AnyCombo, {{"nbCombos", 1}, {"nbAnyComb", 1}}},
        {Lock, {{"nbCombos", 1}, {"nbLock", 1}, {"nbTiles", 5}}},
    };
    for (const auto& [lesson, counters] : cases)
        watch([&] { return std::make_shared<TutoGameMap>(scriptOf(lesson)); }, 1,
              [&](const GameMap& board) {
                  for (const auto& [name, value] : counters)
                      EXPECT_EQ(board.updateMissionVO().counter(name), value) << scriptOf(lesson).text.name << name;
              });
}

TEST_F(DemonstrationsTest, TwoLinesTakeTwoScrews) {
    watch([] { return std::make_shared<TutoGameMap>(scriptOf(Screw)); }, 2,
          [](const GameMap& board) {
              // The same tile has to be hit by both lines, one screw for each of the two moves.
              EXPECT_EQ(board.tileAt({4, 1})->state().nbScrews, 2);
          });
}

TEST_F(DemonstrationsTest, EachComboIsMadeOwnedOrNot) {
    // watch() empties the deck beforehand, so a demonstrated combo has to work without the player
    // having it selected.
    for (int combo = 0; combo < NB_COMBOS; ++combo)
        watch([combo] { return std::make_shared<DemoCombo>(combo); }, 1,
              [combo](const GameMap& board) { EXPECT_EQ(board.updateMissionVO().nbCombos, 1) << combo; });
}

} // namespace
} // namespace game
