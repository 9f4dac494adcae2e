/*
 * Puts stored records through a load and reads the resulting player back as JSON, to pin down
 * which values survive and what replaces the others. Further tests record wins straight on the
 * player, where the stars of a level may not drop and the total may not overflow.
 */
#include "game/meta/TrackReport.h"
#include "platform/core/Json.h"
#include "support/GameTest.h"

#include <limits>

namespace game {
namespace {

class ProfileTest : public GameTest {
protected:
    /// The profile of a run that finds this record in the store.
    Json load(const Json& record) {
        // The record has to be in the store before openProfile, which builds the player from it.
        recorders.storage->store("Dorv").preload(Json{{"player0", record}}.dump());
        Registry::openProfile();
        return player().toJson();
    }
};

TEST_F(ProfileTest, AFirstRunIsStampedAndOpensOnlyTheFirstLevel) {
    saveProfile();
    const Json saved = recorders.storage->store("Dorv").saved()["player0"];

    EXPECT_EQ(saved["playerID"], "2025_3_7_9_0_0_16");
    EXPECT_EQ(saved["levelStates"].size(), Registry::nbLevels + 1);
    EXPECT_EQ(saved["levelStates"]["level_0"], 0);
    EXPECT_EQ(saved["levelStates"]["level_1"], -1);
    EXPECT_EQ(saved["completedFullWorlds"]["world_1"], 0);
    EXPECT_EQ(saved["hasCombo1"], true);
    EXPECT_FALSE(saved.contains("hasSeenTutoCombo1"));

    // A clock 1e9 ms (about 11.6 days) later would give another stamp, so the same ID shows that
    // it was read from the record.
    clock.shiftWallClock(1e9);
    load(saved);
    EXPECT_EQ(TrackReport::getReportValues(), "2025_3_7_9_0_0_16");
    EXPECT_EQ(recorders.clipboard->text, "2025_3_7_9_0_0_16");
}

TEST_F(ProfileTest, AFieldOutOfRangeIsPutRightAndEveryOtherIsKept) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const Json credited = {{"totalCoins", MOST}, {"nbBoosterDelOne", MOST}, {"currentNbStars", MOST}};
    const Json sound =
        load({{"totalCoins", 777}, {"skin", 3}, {"selectedCombo2", 2}, {"levelStates", {{"level_5", 2}}}});
    // Left is the damage, right is how the loaded profile then differs from the sound one; {}
    // means no difference. In the last case 99 is dropped, the 2 in slot 2 repeats the one in slot
    // 1, and the deck becomes 2, 0, -1.
    const std::pair<Json, Json> cases[] = {
        {{{"skin", 7}}, {{"skin", 0}}},
        {{{"locale", 2}}, {}},
        {{{"totalCoins", -5}}, {{"totalCoins", 0}}},
        {{{"latestNbLives", 9}, {"nbBoosterLine", -4}}, {}},
        // As far as a credit goes.
        {credited, credited},
        {{{"nbTotalGames", MOST}}, {{"nbTotalGames", 1'000'000'000}}},
        {{{"latestNbLives", -1}}, {{"latestNbLives", 0}}},
        {{{"lastPlayedLevel", -3}, {"lastUnlockedLevel", 5000}}, {{"lastUnlockedLevel", Registry::nbLevels}}},
        {{{"latestUpdateOnLives", 1e300}, {"latestUpdateOnDailyReward", "NaN"}}, {}},
        {{{"levelStates", {{"level_0", -1}, {"level_1", -7}, {"level_5", 9}, {"level_5000", 1}}}},
         {{"levelStates", {{"level_5", 3}}}}},
        {{{"selectedCombo3", 8}}, {}},
        {{{"selectedCombo2", -1}, {"selectedCombo3", 2}}, {}},
        {{{"selectedCombo0", 99}, {"selectedCombo1", 2}},
         {{"selectedCombo0", 2}, {"selectedCombo1", 0}, {"selectedCombo2", -1}}},
    };
    for (const auto& [damage, outcome] : cases) {
        Json stored = sound;
        stored.merge_patch(damage);
        Json expected = sound;
        // An outcome of {} is a null Json, and patching with null would replace the whole profile
        // instead of leaving it alone.
        expected.merge_patch(outcome.is_null() ? Json::object() : outcome);
        EXPECT_EQ(Json::diff(expected, load(stored)), Json::array()) << damage;
    }
}

TEST_F(ProfileTest, AWinNeverLowersStarsAndOpensNothingPastTheLastLevel) {
    player().recordWin(1, 3);
    // Winning level 0 opens level 1, which already has 3 stars and must keep them.
    player().recordWin(0, 1);
    player().recordWin(1, 2);
    player().recordWin(Registry::nbLevels, 1);

    EXPECT_EQ(player().levelState(1), 3);
    EXPECT_EQ(player().levelState(2), Player::LEVEL_OPEN);
    EXPECT_EQ(player().lastUnlockedLevel, 2);
}

TEST_F(ProfileTest, StarsOfAWinStopAtTheLargestCount) {
    player().currentNbStars = std::numeric_limits<int>::max() - 1;
    player().recordWin(0, 3);
    EXPECT_EQ(player().currentNbStars, std::numeric_limits<int>::max());
}

} // namespace
} // namespace game
