/*
 * Plays whole levels through the arena and compares their outcomes, then checks the choice of a
 * deck without running a game. The campaign test goes through the game's own table, while the test
 * of outcomes supplies four small levels, each built to end in one particular way.
 */
#include "bot/Arena.h"
#include "bot/Decks.h"
#include "game/Registry.h"
#include "support/FlowTest.h"

namespace bot {
namespace {

using namespace game;
using namespace testing;

/// By world, so that the four can run side by side.
class CampaignTest : public TestWithParam<int> {};

// Seeds are tried in order up to the first game that earns a star, so a level costs all 20 games
// only when it keeps failing. A stuck board fails the test even if a later seed wins.
TEST_P(CampaignTest, TheBotWinsEveryLevelWithAStar) {
    // The hardest levels are won two times in five, so a level that fails this many games has been broken.
    constexpr int NB_SEEDS = 20;
    Arena arena;
    for (int i = 0; i < Registry::nbLevelsPerWorld; ++i) {
        const int level = GetParam() * Registry::nbLevelsPerWorld + i;
        Outcome outcome;
        for (int seed = 0; seed < NB_SEEDS && outcome.nbStars == 0; ++seed) {
            outcome = arena.play(level, seed);
            EXPECT_FALSE(outcome.isStuck) << "level " << level << ", seed " << seed;
        }
        EXPECT_TRUE(outcome.isWon && outcome.nbStars > 0) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, CampaignTest, Values(0, 1, 2, 3));

TEST(BotTest, TellsWinsLossesAndStuckBoardsApart) {
    const std::string lineOfThree = "0,0,0,1_1,2,3,4";
    // The first three boards hold a ready line of colour 0; the last has only two tiles of each
    // colour, so no move exists.
    Arena arena(levelTable({
        {{"MOVES", "5"}, {"MAP", lineOfThree}, {"REQ_COL_0", "3"}, {"FULL_STAR_SCORE", "900"}},
        {{"CHRONO", "10"}, {"MAP", lineOfThree}, {"REQ_COL_0", "3"}, {"FULL_STAR_SCORE", "400"}},
        {{"MOVES", "1"}, {"MAP", lineOfThree}, {"REQ_COL_0", "30"}},
        {{"MOVES", "5"}, {"MAP", "0,0,1,1_2,2,3,3"}, {"REQ_COL_0", "3"}},
    }));
    // One of the 5 moves is spent. The line scores 80, as the lost level below shows, and the 4
    // moves left bring 100 each: 80 + 400 = 480.
    EXPECT_THAT(arena.play(0, 0), FieldsAre(true, false, 4, 480, 1));
    // The pause before the move leaves 7 or 8 whole seconds, worth 50 each: 80 + 350 = 430, or 80
    // + 400 = 480.
    EXPECT_THAT(arena.play(1, 0), FieldsAre(true, false, AnyOf(7, 8), AnyOf(430, 480), 3));
    EXPECT_THAT(arena.play(2, 0), FieldsAre(false, false, 0, 80, 0));
    EXPECT_THAT(arena.play(3, 0), FieldsAre(false, true, 0, 0, 0));
}

// The game in between uses the same arena, so it would expose any state that leaks from one level
// into the next.
TEST(BotTest, ASeedReplaysTheSameGameWhateverCameBefore) {
    Arena arena;
    const Outcome first = arena.play(44, 3);
    arena.play(42, 0);
    EXPECT_THAT(arena.play(44, 3), FieldsAre(first.isWon, false, first.nbLeft, first.score, first.nbStars));
}

TEST(BotTest, EquipsWhatALevelAsksForAndKeepsTheRest) {
    const struct {
        std::vector<int> combosAsked;
        DeckSlots before;
        DeckSlots after;
    } cases[] = {
        {{}, {7, 1, 5, 3}, {7, 1, 5, 3}},
        {{2}, {0, 1, NO_COMBO, NO_COMBO}, {0, 1, 2, NO_COMBO}},
        {{3, 4}, {0, 1, 2, 3}, {0, 1, 4, 3}},
        {{2, 3, 6, 7}, {0, 1, 2, 3}, {7, 6, 2, 3}},
    };
    // Taken by value, because the loop turns the combo numbers into map codes in place and the
    // cases are const.
    for (auto [codes, before, after] : cases) {
        for (int& code : codes)
            code += cellCode::COMBO_ONLY;
        MissionVO mission;
        mission.map = Grid<int>::fromRows({codes});
        EXPECT_EQ(chooseDeck(mission, before), after);
    }
}

} // namespace
} // namespace bot
