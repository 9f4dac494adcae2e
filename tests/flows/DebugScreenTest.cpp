/*
 * Uses the debug screen the way a tester would and checks what its buttons do to the profile and
 * the game. SetUp() opens the screen, fillIn() types into its number fields, and results are read
 * from player(), the current level or the log. Several tests restart the game, since an edit has
 * to be saved and not just shown. The rest cover refused level numbers, the two automatic runs
 * through levels, the report and the statistics.
 */
#include "game/Skin.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"
#include "support/LogCapture.h"

#include <limits>

namespace game {
namespace {

using harness::screenName;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// The fields are reached by their place on the stage. The first takes a level as players count,
// from 1; the other two take indexes from 0.
constexpr Point LEVEL_FIELD = {235, 220};
constexpr Point MIN_FIELD = {235, 420};
constexpr Point MAX_FIELD = {305, 420};

class DebugScreenTest : public FlowTest {
protected:
    void SetUp() override {
        start();
        open("DebugScreen");
    }

    // Empties the field with twenty backspaces, so a longer text would not be erased in full, and
    // then sends the new text in one piece.
    void fillIn(Point field, const std::string& text) {
        tap(field);
        for (int nbErased = 0; nbErased < 20; ++nbErased)
            app->runtime().pressKey(Key::Backspace);
        app->runtime().textTyped.emit(text);
    }
};

TEST_F(DebugScreenTest, ItsEditsAreSavedUntilTheSaveIsWiped) {
    // 0 and twice 1000 make the 2000 expected after the restart.
    for (const char* label : {"Coins = 0", "+1000", "+1000", "REMOVE ADS", "Unlock all"})
        tapButton(label);
    start();
    EXPECT_EQ(player().totalCoins, 2000);
    EXPECT_TRUE(player().isAdOff);
    EXPECT_EQ(player().levelState(Registry::nbLevels), 3);
    // Unlocking the levels for debugging leaves the recorded progress alone.
    EXPECT_EQ(player().lastUnlockedLevel, 0);

    open("DebugScreen");
    tapButton("RESTORE ADS");
    EXPECT_FALSE(player().isAdOff);
    tapButton("WIPE SAVE");
    // The wipe affects what is saved; the running game keeps its profile until the next launch.
    EXPECT_EQ(player().totalCoins, 2000);
    launch();
    EXPECT_EQ(screenName(), "TutoScreen0");
    EXPECT_EQ(player().totalCoins, 100);
}

TEST_F(DebugScreenTest, ItsCoinsStopWhereEveryCreditStopsAndARestartKeepsThem) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The first sum passes a thousand million unhindered. The second would exceed an int by 500
    // and has to stop at the largest value.
    for (const auto& [before, after] : {std::pair{999'999'500, 1'000'000'500}, {MOST - 500, MOST}}) {
        app->set("totalCoins", before);
        tapButton("+1000");
        EXPECT_EQ(player().totalCoins, after);
        start();
        EXPECT_EQ(player().totalCoins, after);
        open("DebugScreen");
    }
}

TEST_F(DebugScreenTest, TheMapOffersAnUnlockedLevel) {
    fillIn(LEVEL_FIELD, "5");
    tapButton("UNLOCK LEVEL");
    // Level 5 on the screen is index 4 in the profile.
    EXPECT_EQ(player().levelState(4), Player::LEVEL_OPEN);
    tapButton("BACK");
    waitForScreen("WorldScreen");
    EXPECT_THAT(harness::visibleTexts(), Contains("Level 5"));
}

TEST_F(DebugScreenTest, ALevelOutsideTheTableIsRefused) {
    struct Case {
        Point field;
        std::string text;
        const char* button;
    };
    // Registry::nbLevels is itself a valid index, so the first one outside is one more. The unlock
    // field counts from 1, which is why its case needs nbLevels + 2.
    const std::string pastLastIndex = std::to_string(Registry::nbLevels + 1);
    // The whole profile as JSON, so that a change to any saved value by a refused number is
    // noticed.
    const Json before = player().toJson();
    for (const auto& [field, text, button] : std::vector<Case>{
             {LEVEL_FIELD, "0", "UNLOCK LEVEL"},
             {LEVEL_FIELD, "five", "UNLOCK LEVEL"},
             {LEVEL_FIELD, std::to_string(Registry::nbLevels + 2), "UNLOCK LEVEL"},
             {MIN_FIELD, "-1", "IA play"},
             {MIN_FIELD, "99999999999999", "IA play"},
             {MAX_FIELD, pastLastIndex, "IA play"},
             {MIN_FIELD, "-5", "Screenshot"},
             {MAX_FIELD, pastLastIndex, "Screenshot"},
         }) {
        open("DebugScreen");
        fillIn(field, text);
        tapButton(button);
        // Gives a run that had started by mistake the time to leave the screen.
        wait(2);
        ASSERT_EQ(screenName(), "DebugScreen") << button << " with " << text;
        EXPECT_THAT(harness::visibleTexts(), Contains(HasSubstr("No such level")));
        EXPECT_EQ(player().toJson(), before);
    }
}

TEST_F(DebugScreenTest, TheGameGoesOnWithAFreshProfile) {
    // Sets up traces of the old profile, a second theme and unlocked levels, which must be gone
    // with the fresh one.
    app->set("skin", 1);
    tapButton("Unlock all");
    tapButton("WS no tuto");
    EXPECT_EQ(Skin::i(), 0);
    EXPECT_EQ(player().levelState(0), Player::LEVEL_OPEN);

    beginLevel(0);
    playToTheEnd();
    waitForScreen("ResultLevelScreen");
    launch();
    EXPECT_EQ(screenName(), "WorldScreen");
    EXPECT_EQ(player().levelState(1), Player::LEVEL_OPEN);
    // Winning the first level opens the second alone; had "Unlock all" survived, this one would be
    // open too.
    EXPECT_EQ(player().levelState(2), Player::LEVEL_LOCKED);
}

TEST_F(DebugScreenTest, AutomaticPlayOfThreeLevelsTwiceEndsWithSixResults) {
    // Has to exist before the run starts, as the results are read from the captured log lines.
    LogCapture output;
    log::setVerbose(true);
    tapButton("IA play");
    // The run is over when its closing line is the last one logged; the wait gives up after 600
    // seconds.
    waitUntil([&] { return !output.lines.empty() && output.lines.back().find("timeStampStart") != std::string::npos; },
              600);

    // Keeps the result lines, whose names contain "_h_": level0_h_1 is the second round of the
    // first level.
    std::erase_if(output.lines, [](const std::string& line) { return line.find("_h_") == std::string::npos; });
    // The number after the comma must not start with 0, so a round that ended with nothing fails
    // the test.
    const auto result = [](const std::string& name) { return MatchesRegex(".*" + name + ",[1-9][0-9]*"); };
    EXPECT_THAT(output.lines, ElementsAre(result("level0_h_0"), result("level0_h_1"), result("level1_h_0"),
                                          result("level1_h_1"), result("level2_h_0"), result("level2_h_1")));
    wait(10);
    // Ten seconds later the run must not have moved on to a fourth level.
    EXPECT_EQ(level().iLevel(), 2);
}

TEST_F(DebugScreenTest, TheScreenshotRunShowsTheLevelsBetweenItsBounds) {
    fillIn(MAX_FIELD, "4");
    tapButton("Screenshot");
    wait(0.5);
    // Looks once a second, half a second away from the changes. The upper bound is not shown: with
    // 4 typed in, the run stops at index 3 and stays there.
    for (const int iLevel : {1, 2, 3, 3, 3}) {
        wait(1);
        EXPECT_EQ(level().iLevel(), iLevel);
        EXPECT_THAT(harness::visiblePopups(), testing::Not(Contains("PreLevelPopup")));
    }
}

TEST_F(DebugScreenTest, TheReportIsCopiedAndTheStatsStayOverLaterScreens) {
    tapButton("GET REPORT");
    EXPECT_EQ(app->recorders().clipboard->text, player().playerID);
    EXPECT_THAT(harness::visibleTexts(), Contains(player().playerID + "\n****COPIED IN MEMORY!****"));

    tapButton("Show stats");
    // Leaves the debug screen to show that the statistics do not belong to it.
    tapButton("BACK");
    waitForScreen("WorldScreen");
    EXPECT_THAT(harness::visibleTexts(), Contains(HasSubstr("FPS")));
}

} // namespace
} // namespace game
