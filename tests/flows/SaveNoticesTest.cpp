#include "game/Locale.h"
#include "harness/Survey.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using namespace testing;

/// Emptying the bottom row of this board brings the blue tiles of its top row down to the second.
constexpr const char* BOARD = "0,1,0,1,0_2,3,2,3,2_4,1,4,1,4_2,3,2,3,2";
constexpr Triple BLUE_TILES = {{{0, 1}, {2, 1}, {4, 1}}};

class SaveNoticesTest : public FlowTest {
protected:
    /// How many of the popups on screen say this.
    static long nbShowing(TextKey notice) { return std::ranges::count(harness::visibleTexts(), Locale::text(notice)); }

    void saveAndFail() { EXPECT_THROW(app->set("totalCoins", ++coins), std::runtime_error); }

    void closeNotice() {
        tapButton(Locale::text(OK));
        wait(1);
    }

    /// Every save fails while a folder has the name of the draft.
    void breakSaving() const { std::filesystem::create_directory(dataFolder / "Dorv.json.tmp"); }
    void mendSaving() const { std::filesystem::remove(dataFolder / "Dorv.json.tmp"); }

    /// The seconds left or -1, the moves left or -1, and the score: what a notice must not cost.
    static std::tuple<double, int, int> standing() {
        const GameScreen& game = play();
        return {game.chrono() ? game.chrono()->getRemainingTime() : -1, game.moves() ? game.moves()->nbMoves() : -1,
                game.score().currentScore()};
    }

    void expectHeldFor(double seconds) {
        const auto before = standing();
        wait(seconds);
        EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
        EXPECT_EQ(standing(), before);
    }

    int coins = 100;
};

TEST_F(SaveNoticesTest, AFailedSaveIsToldOnceUntilSavingHasWorkedAgain) {
    start();
    breakSaving();
    saveAndFail();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);

    open("OptionsScreen");
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1) << "a notice that its screen took away comes back";
    closeNotice();
    saveAndFail();
    wait(1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 0);

    mendSaving();
    app->set("totalCoins", ++coins);
    breakSaving();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
}

TEST_F(SaveNoticesTest, ANoticeDuringALevelHoldsItUntilItIsClosed) {
    const std::vector<LevelRow> levels = {
        {{"CHRONO", "60"}, {"REQ_SCORE", "99000"}, {"MAP", BOARD}},
        {{"MOVES", "20"}, {"REQ_SCORE", "99000"}, {"MAP", BOARD}},
    };
    for (const int iLevel : {0, 1}) {
        SCOPED_TRACE(iLevel);
        start({.levels = levelTable(levels)});
        player().nbBoosterLine = 1;
        beginLevel(iLevel);
        wait(5);
        breakSaving();
        tapButton("BtnBoosterLine");
        tapCell({1, 3});
        waitUntil([] { return nbShowing(PROGRESS_NOT_SAVED) == 1; });
        waitForBoard();
        ASSERT_GT(play().score().currentScore(), 0) << "the booster";

        playMove(BLUE_TILES);
        expectHeldFor(20);
        pressBack();
        EXPECT_THAT(harness::visiblePopups(), Contains("PausePopup"));
        pressBack();
        expectHeldFor(5);
        app->runtime().setActive(false);
        expectHeldFor(5);
        app->runtime().setActive(true);
        expectHeldFor(1);

        const auto [seconds, moves, score] = standing();
        closeNotice();
        playMove(BLUE_TILES);
        waitForBoard();
        EXPECT_GT(play().score().currentScore(), score) << "the move that the notice kept from the board";
        if (play().chrono()) {
            EXPECT_LT(play().chrono()->getRemainingTime(), seconds);
        } else {
            EXPECT_EQ(play().moves()->nbMoves(), moves - 1);
        }
        mendSaving();
    }
}

TEST_F(SaveNoticesTest, ANoticeAsALessonOrAScoreAttackOpensHoldsItUntilItIsClosed) {
    breakSaving();
    launch();
    expectHeldFor(10);
    EXPECT_EQ(harness::screenName(), "TutoScreen0");
    closeNotice();
    walkThroughLessons();
    mendSaving();

    for (const std::string mode : {"chrono", "moves"}) {
        SCOPED_TRACE(mode);
        start();
        breakSaving();
        open("GameScreen", mode);
        expectHeldFor(10);
        closeNotice();
        playAnyMove();
        waitForBoard();
        const auto [seconds, moves, score] = standing();
        EXPECT_GT(score, 0);
        EXPECT_LT(mode == "chrono" ? seconds : moves, 30) << "the clock or the moves";
        mendSaving();
    }
}

TEST_F(SaveNoticesTest, AFreshProfileFromTheDevelopersPanelStillTellsAFailedSave) {
    start();
    open("DebugScreen");
    tapButton("WS no tuto");
    breakSaving();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
}

TEST_F(SaveNoticesTest, AStartFromDamageOrFromAStoreThatDoesNotFitIsToldOnce) {
    const std::string unfit = R"({"player0":{"totalCoins":"many"}})";
    const std::tuple<TextKey, std::string, std::string> cases[] = {
        {PROGRESS_STARTED_AFRESH, "damaged", "damaged"},
        {PROGRESS_STARTED_AFRESH, "damaged", "{}"},
        {PROGRESS_SET_ASIDE, unfit, unfit},
    };
    for (const auto& [notice, stored, copy] : cases) {
        platform::writeFile(dataFolder / "Dorv.json", stored);
        platform::writeFile(dataFolder / "Dorv.json.bak", copy);
        launch();
        EXPECT_EQ(nbShowing(notice), 1) << notice.name;
        closeNotice();
        EXPECT_EQ(nbShowing(notice), 0) << notice.name;
        app->set("totalCoins", 5);
        launch();
        EXPECT_THAT(harness::visiblePopups(), IsEmpty()) << notice.name;
    }
}

} // namespace
} // namespace game
