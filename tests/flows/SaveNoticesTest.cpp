/*
 * Checks that the player is told when progress cannot be saved or read, that each notice comes
 * once, and that it costs nothing in the game under way. Failures are made on disk, by blocking
 * the draft file, planting damaged or unfit stores, or starting on a faulty disk. The tests then
 * look at the notice, at the state of the game and at what a later start finds. Within a test the
 * data folder is kept from one launch to the next, so each start sees what the last one left.
 */
#include "game/Locale.h"
#include "harness/Survey.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/store/StoreFile.h"
#include "support/FaultyDisk.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using namespace testing;

/// Emptying the bottom row of this board brings the blue tiles of its top row down to the second.
constexpr const char* BOARD = "0,1,0,1,0_2,3,2,3,2_4,1,4,1,4_2,3,2,3,2";
// Colour 0 stands at x 0, 2 and 4 of the top row; once the bottom row is gone it is at y 1, where
// these cells look for it.
constexpr Triple BLUE_TILES = {{{0, 1}, {2, 1}, {4, 1}}};

class SaveNoticesTest : public FlowTest {
protected:
    /// How many of the popups on screen say this.
    static long nbShowing(TextKey notice) { return std::ranges::count(harness::visibleTexts(), Locale::text(notice)); }

    // Raises the amount on each call, so every save has something new to write. The failure must
    // reach the caller as an exception as well as the player as a notice.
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

    // Nothing of the game may move on while the notice is up. It compares exactly, so the board
    // must have settled before the call.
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
    // A second failure while the first is still being told must not stack another popup.
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);

    open("OptionsScreen");
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1) << "a notice that its screen took away comes back";
    closeNotice();
    saveAndFail();
    wait(1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 0);

    // A save that works ends the silence, and the next failure is told again.
    mendSaving();
    app->set("totalCoins", ++coins);
    breakSaving();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
}

TEST_F(SaveNoticesTest, ANoticeDuringALevelHoldsItUntilItIsClosed) {
    // The same board with a clock and then with moves, so both kinds of limit are seen to stand
    // still.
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
        // Clears the bottom row at y 3, which brings the blue tiles into line; the failed save
        // that follows raises the notice.
        tapButton("BtnBoosterLine");
        tapCell({1, 3});
        waitUntil([] { return nbShowing(PROGRESS_NOT_SAVED) == 1; });
        // The score still grows while tiles fall, so standing() is only steady after this.
        waitForBoard();
        ASSERT_GT(play().score().currentScore(), 0) << "the booster";

        // This move is kept from the board by the notice; the same one is played again once it is
        // closed.
        playMove(BLUE_TILES);
        expectHeldFor(20);
        pressBack();
        EXPECT_THAT(harness::visiblePopups(), Contains("PausePopup"));
        // Opening and closing the pause must not set the level going again under the notice.
        pressBack();
        expectHeldFor(5);
        // The same goes for sending the app to the background and bringing it back.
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
        // Otherwise the next level would start with saving already broken.
        mendSaving();
    }
}

TEST_F(SaveNoticesTest, ANoticeAsALessonOrAScoreAttackOpensHoldsItUntilItIsClosed) {
    // Saving is broken before the very first launch, so a new player meets the notice on the first
    // lesson.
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
        // Reads the limit that belongs to the mode. The other one is -1 and would pass as below 30
        // by itself.
        EXPECT_LT(mode == "chrono" ? seconds : moves, 30) << "the clock or the moves";
        mendSaving();
    }
}

TEST_F(SaveNoticesTest, AFreshProfileFromTheDevelopersPanelStillTellsAFailedSave) {
    // The profile is replaced while saving still works; a failure after that must be told as it
    // would be for the old one.
    start();
    open("DebugScreen");
    tapButton("WS no tuto");
    breakSaving();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
}

TEST_F(SaveNoticesTest, AStartFromDamageOrFromAStoreThatDoesNotFitIsToldOnce) {
    // Valid JSON whose coins are a string, so it can be read but does not fit the player's fields.
    const std::string unfit = R"({"player0":{"totalCoins":"many"}})";
    // Each case gives the notice, the store and its backup copy. Damage without a usable copy
    // starts afresh, while a store that reads but does not fit is set aside.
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
        // After a save that works, the next launch finds a good store and has nothing to tell.
        app->set("totalCoins", 5);
        launch();
        EXPECT_THAT(harness::visiblePopups(), IsEmpty()) << notice.name;
    }
}

TEST_F(SaveNoticesTest, WhatAStartShowsBesideAStoreThatDoesNotFitIsThereAtTheNextWithNothingSavedBetween) {
    // Takes the store as last saved and turns one field into a string. The old check goes first
    // and a new one is made over the changed text, so the file counts as undamaged and only its
    // contents do not fit.
    const auto withUnfit = [this](const std::string& field) {
        Json stored = Json::parse(platform::readFile(dataFolder / "Dorv.json"));
        stored.erase("check");
        stored["player0"][field] = "a string";
        return platform::withCheck(stored.dump());
    };
    const std::tuple<const char*, std::function<void()>> cases[] = {
        {"no copy",
         [&] {
             platform::writeFile(dataFolder / "Dorv.json", withUnfit("highestScore"));
             std::filesystem::remove(dataFolder / "Dorv.json.bak");
         }},
        {"an empty copy",
         [&] {
             platform::writeFile(dataFolder / "Dorv.json", withUnfit("highestScore"));
             platform::writeFile(dataFolder / "Dorv.json.bak", platform::withCheck("{}"));
         }},
        {"a copy unfit otherwise",
         [&] {
             // Made before the store is overwritten, since withUnfit reads that file; otherwise
             // the copy would carry both bad fields.
             const std::string copy = withUnfit("nbTotalGames");
             platform::writeFile(dataFolder / "Dorv.json", withUnfit("highestScore"));
             platform::writeFile(dataFolder / "Dorv.json.bak", copy);
         }},
        {"damage beside an unfit copy",
         [&] {
             // The copy is derived from the good store, so it has to be written before the store
             // is damaged.
             platform::writeFile(dataFolder / "Dorv.json.bak", withUnfit("highestScore"));
             platform::writeFile(dataFolder / "Dorv.json", "damaged");
         }},
    };
    for (const auto& [copy, plant] : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(entry.path());
        start();
        app->set("totalCoins", 5000);
        app->set("levelStates.level_3", 2);
        // The app is closed before the files are planted, so that it cannot write over them.
        app.reset();
        plant();
        // The first run tells the notice and the second does not, though nothing was saved between
        // them, and both must show the same 5000 coins and level state.
        for (int run = 0; run < 2; ++run) {
            // Each run ends without a save, as a window closed on the notice.
            launch();
            EXPECT_EQ(harness::screenName(), "WorldScreen") << copy << ", run " << run;
            EXPECT_EQ(player().totalCoins, 5000) << copy << ", run " << run;
            EXPECT_EQ(player().levelStates.at("level_3"), 2) << copy << ", run " << run;
            EXPECT_EQ(nbShowing(PROGRESS_SET_ASIDE), run == 0 ? 1 : 0) << copy << ", run " << run;
            app.reset();
        }
    }
}

TEST_F(SaveNoticesTest, ProgressThatCannotBeReadNowIsToldLeftAsItIsAndBackAtALaterStart) {
    const std::tuple<const char*, std::function<void(FaultyDisk&)>> cases[] = {
        {"both files",
         [&](FaultyDisk& disk) {
             disk.unreadable = {dataFolder / "Dorv.json", dataFolder / "Dorv.json.bak"};
         }},
        {"the folder", [](FaultyDisk& disk) { disk.isFolderShut = true; }},
    };
    start();
    app->set("totalCoins", 5000);
    app.reset();
    // The backup is compared with this same text below, as both files are alike after the last
    // save.
    const std::string saved = platform::readFile(dataFolder / "Dorv.json");
    for (const auto& [unreadable, fail] : cases) {
        const auto disk = std::make_shared<FaultyDisk>();
        fail(*disk);
        launch({.disk = disk});
        EXPECT_EQ(harness::screenName(), "TutoScreen0") << unreadable;
        EXPECT_EQ(nbShowing(PROGRESS_CANNOT_READ), 1) << unreadable;
        closeNotice();
        // Saving must be refused for the whole session, since it would replace progress that
        // exists but could not be read. Closing the app must not write either, so both files are
        // compared after it is gone.
        EXPECT_THROW(app->set("totalCoins", 7), std::runtime_error) << unreadable;
        wait(1);
        EXPECT_THAT(harness::visiblePopups(), IsEmpty()) << unreadable << ": told once";
        app.reset();
        EXPECT_EQ(platform::readFile(dataFolder / "Dorv.json"), saved) << unreadable;
        EXPECT_EQ(platform::readFile(dataFolder / "Dorv.json.bak"), saved) << unreadable;

        // Started without the faulty disk, the app finds the old progress again and has nothing to
        // tell.
        launch();
        EXPECT_EQ(harness::screenName(), "WorldScreen") << unreadable;
        EXPECT_EQ(player().totalCoins, 5000) << unreadable;
        EXPECT_THAT(harness::visiblePopups(), IsEmpty()) << unreadable;
        app.reset();
    }
}

} // namespace
} // namespace game
