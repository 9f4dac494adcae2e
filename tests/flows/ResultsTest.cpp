/*
 * Checks what follows a finished game: coins, stars, lives, ads, the next level and sharing. Most
 * tests jump straight to a result screen with a made-up outcome, and only the one about lives
 * loses real levels. A new start in the middle of a test reads the profile again, so what is
 * checked after it was really saved.
 */
#include "game/Locale.h"
#include "game/meta/DorvAds.h"
#include "game/screens/Routes.h"
#include "game/screens/Sharing.h"
#include "support/FlowTest.h"

#include <limits>

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

class ResultsTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    // Shows the result of a won level without playing it. The score is always 1500, which the
    // sharing test relies on when it draws the same picture for comparison.
    void win(int iLevel, int nbStars) {
        goToLevelResult({.score = 1500, .isMissionSuccess = true, .iLevel = iLevel, .nbStars = nbStars});
        wait(1);
    }

    /// Closes it, if there is one.
    bool isInterstitialShown() {
        // Gives the ad time to come up before looking.
        wait(0.5);
        const bool isShown = Registry::dorvAds->isAdLaunched();
        if (isShown)
            pressBack();
        return isShown;
    }
};

TEST_F(ResultsTest, ScoreAttackPaysACoinAThousandAndKeepsTheBestScore) {
    // The player begins with 100 coins. A score of 999 pays nothing, and 25,480 pays 25 each time,
    // hence 125 and then 150. Equalling the best score is not a new one.
    const std::vector<std::tuple<int, std::string, int>> games = {
        {999, "New highscore!", 100}, {25'480, "New highscore!", 125}, {25'480, "Your score", 150}};
    for (const auto& [score, title, nbCoins] : games) {
        goToGameResult(countGame(score, GameType::Chrono));
        wait(3);
        EXPECT_THAT(visibleTexts(), IsSupersetOf({title, std::to_string(nbCoins)}));
    }
    tapButton("Restart");
    EXPECT_EQ(play().gameType(), GameType::Chrono);
    start();
    EXPECT_EQ(player().highestScore, 25'480);
    EXPECT_EQ(player().totalCoins, 150);
}

TEST_F(ResultsTest, ScoreAttackCoinsStopAtTheLargestBalance) {
    // Leaves room for 10 coins while the game pays 25, so the sum would overflow an int if it were
    // not capped.
    player().totalCoins = std::numeric_limits<int>::max() - 10;
    goToGameResult(countGame(25'480, GameType::Moves));
    wait(3);
    EXPECT_THAT(visibleTexts(), Contains("2,147,483,647"));
    EXPECT_EQ(player().totalCoins, std::numeric_limits<int>::max());
}

TEST_F(ResultsTest, WinKeepsTheBestStarsButCountsEveryStarAndOpensTheNextLevel) {
    win(0, 3);
    wait(1);
    EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndStarsWin").Times(3));
    win(1, 2);
    win(0, 1);
    start();
    // Level 0 keeps its 3 stars after a win with 1, but the running total counts all three wins: 3
    // + 2 + 1 = 6.
    EXPECT_EQ(player().levelState(0), 3);
    EXPECT_EQ(player().currentNbStars, 6);
    EXPECT_EQ(player().totalCoins, 100);
    EXPECT_THAT(visibleTexts(), Contains("Level 3"));
}

TEST_F(ResultsTest, DoubleTapOnNextStopsAtTheMapWhoseOtherControlsAnswerAtOnce) {
    win(0, 3);
    // The map's play button reaches down to here.
    const Point topOfNext = {240, 665};
    tap(topOfNext);
    // The second tap falls on the map, at the place of its play button, and must not start a
    // level. The options button, tapped right after, must work without delay.
    wait(0.2);
    tap(topOfNext);
    EXPECT_EQ(screenName(), "WorldScreen");
    tapButton("BtnOptionsSquare");
    wait(3);
    EXPECT_EQ(screenName(), "OptionsScreen");
}

TEST_F(ResultsTest, FiveFailuresUseUpTheLivesAndAVideoGivesOneBack) {
    // One second and a goal of 99,000 points on a 4 by 4 board make a level that is sure to be
    // lost.
    start({.levels = levelTable({{{"CHRONO", "1"}, {"REQ_SCORE", "99000"}, {"NB_ROWS", "4"}, {"NB_COLS", "4"}}})});
    tapButton("Level 1");
    // Counts the lives left after each failure, 4 down to 0. Restart leads back to the briefing,
    // which offers OK only while a life is left.
    for (int nbLives = 4; nbLives >= 0; --nbLives) {
        wait(1);
        tapButton("OK");
        waitUntil([] { return !buttons("Give up").empty(); });
        tapButton("Give up");
        waitForScreen("ResultLevelScreen");
        EXPECT_THAT(visibleTexts(), IsSupersetOf({"Level 1, Mission failed...", "Out of time"}));
        EXPECT_EQ(player().latestNbLives, nbLives);
        tapButton("Restart");
    }
    wait(1);
    EXPECT_THAT(buttons("OK"), IsEmpty());
    tapButton("BtnRewardedAd");
    waitUntil([] { return !buttons("OK").empty(); });
    EXPECT_EQ(player().latestNbLives, 1);
    EXPECT_EQ(player().levelState(0), Player::LEVEL_OPEN);
}

TEST_F(ResultsTest, InterstitialsArePacedByTheLevelAndTheGamesPlayedUnlessAdsWereRemoved) {
    struct Case {
        int iLevel;
        int nbPlays;
        bool isAdOff;
        bool isExpected;
    };
    // At the same level index 7, an ad follows the first and third game but not the second. Index
    // 6 shows none, nor does a player whose ads were removed.
    for (const Case& row : std::vector<Case>{{6, 1, false, false},
                                             {7, 1, false, true},
                                             {7, 2, false, false},
                                             {7, 3, false, true},
                                             {7, 3, true, false}}) {
        Registry::cumulatedPlays = row.nbPlays;
        player().isAdOff = row.isAdOff;
        win(row.iLevel, 0);
        tapButton("Next!");
        EXPECT_EQ(isInterstitialShown(), row.isExpected) << row.iLevel << ", " << row.nbPlays;
    }

    player().isAdOff = false;
    Registry::cumulatedPlays = 4;
    int nbShown = 0;
    for (int i = 0; i < 16; ++i) {
        win(7, 0);
        tapButton("BtnWorld");
        nbShown += isInterstitialShown();
    }
    // Leaving for the map shows an ad only some of the time. Of 16 tries about half are expected,
    // and the wide margin accepts 3 to 13 so that chance does not fail the test.
    EXPECT_NEAR(nbShown, 8, 5);
}

TEST_F(ResultsTest, TheLastLevelHasNoNextAndTheEndOfTheLastWorldSaysSo) {
    win(Registry::nbLevels, 1);
    EXPECT_THAT(buttons("Next!"), IsEmpty());

    // Index 99 is shown as level 100, and the extra row gives the campaign a level 101 beyond it.
    start({.levels = levelTable(std::vector<LevelRow>(
               101, {{"MOVES", "9"}, {"REQ_SCORE", "900"}, {"NB_ROWS", "4"}, {"NB_COLS", "4"}}))});
    win(99, 1);
    tapButton("Next!");
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(NO_MORE_LEVEL)));
    tapButton("BtnWorld");
    EXPECT_THAT(visibleTexts(), Contains("Level 101"));
}

TEST_F(ResultsTest, SharingAsksForThePermissionAndSendsAnOpaquePictureOfThatResult) {
    const RecordingShareSheet& sheet = *app->recorders().shareSheet;
    const auto isShared = [&](const Bitmap& picture) {
        // value() throws if no picture was ever sent, so a missing share fails the test instead of
        // comparing nothing.
        return std::ranges::equal(sheet.lastPicture.value().pixels(), picture.pixels());
    };
    app->runtime().services().settings.ios.storeLink = "https://store.example/game";

    win(4, 0);
    tapButton("Share");
    EXPECT_THAT(takeEvents(EventKind::Share), ElementsAre("https://store.example/game"));
    EXPECT_EQ(sheet.status, Permission::Authorised);
    // The top byte of the pixel is its alpha, and 0xFF means fully opaque.
    EXPECT_EQ(sheet.lastPicture->pixelAt(0, 0) >> 24, 0xFF);
    EXPECT_TRUE(isShared(levelSharePicture(4, 1500, 0)));
    // The picture for another number of stars must differ, or the match above would prove little.
    EXPECT_FALSE(isShared(levelSharePicture(4, 1500, 1)));

    open("ResultScreen", "chrono");
    tapButton("Share");
    EXPECT_TRUE(isShared(gameModeSharePicture(GameType::Chrono, 2480)));
    EXPECT_FALSE(isShared(gameModeSharePicture(GameType::Moves, 2480)));
}

} // namespace
