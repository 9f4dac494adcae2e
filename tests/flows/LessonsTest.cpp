/*
 * Plays the guided lessons, one TutoScreen each, by making the move that each waits for and
 * checking its texts, the tiles cleared and the screen that follows. A launch with the lessons
 * unfinished lands on TutoScreen0, while open jumps straight to a given lesson.
 */
#include "game/Locale.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using harness::screenName;
using harness::visiblePopups;
using harness::visibleTexts;
using testing::ElementsAre;

// Cells are column first, then row: ROW shares its second number, COLUMN its first.
const Triple SCATTERED = {{{0, 0}, {3, 0}, {1, 1}}};
const Triple ROW = {{{2, 0}, {3, 0}, {4, 0}}};
const Triple COLUMN = {{{0, 2}, {0, 3}, {0, 4}}};
const Triple MARKED = {{{0, 1}, {3, 1}, {4, 1}}};

class LessonsTest : public FlowTest {
protected:
    static int nbTilesCleared() { return play().gameMap().updateMissionVO().nbTiles; }
    static bool shows(TextKey key) { return std::ranges::count(visibleTexts(), Locale::text(key)) > 0; }
};

TEST_F(LessonsTest, ANewPlayerGoesThroughTheLessonsAndTheFirstLevelToTheMap) {
    for (const Size size : {Size{480, 800}, Size{600, 800}, Size{540, 1170}}) {
        // Declared inside the loop, so each stage size begins with an empty save, and it outlives
        // the app that is replaced further down.
        const harness::TempFolder folder;
        app.emplace(folder.path(), harness::GameOptions{.size = size});
        walkThroughLessons();
        waitForScreen("LevelScreen");
        EXPECT_EQ(level().iLevel(), 0);
        EXPECT_THAT(visiblePopups(), ElementsAre("PreLevelPopup"));
        tapButton("OK");
        playToTheEnd();
        waitForScreen("ResultLevelScreen");
        waitUntil([] { return !buttons("BtnWorld").empty(); });
        tapButton("BtnWorld");
        waitForScreen("WorldScreen");
        EXPECT_EQ(player().lastUnlockedLevel, 1);

        // A second app on the same folder must find the saved progress and open on the map instead
        // of the lessons.
        app.emplace(folder.path());
        waitForScreen("WorldScreen");
        // The app has to go before its folder, which is deleted at the end of this round.
        app.reset();
    }
}

TEST_F(LessonsTest, AReplayFromTheOptionsEndsOnTheMap) {
    start();
    open("OptionsScreen");
    tapButton(Locale::text(OPTIONS_TUTO));
    walkThroughLessons();
    EXPECT_EQ(screenName(), "WorldScreen");

    open("TutoScreen3");
    playMove(MARKED);
    waitForScreen("WorldScreen");
}

TEST_F(LessonsTest, GivingUpOpensTheMapButTheLessonsComeAgain) {
    launch();
    playMove(SCATTERED);
    pressBack();
    tapButton("Give up");
    wait(5);
    EXPECT_EQ(screenName(), "WorldScreen");
    launch();
    EXPECT_EQ(screenName(), "TutoScreen0");
}

TEST_F(LessonsTest, EachLessonTakesOneMoveAndThenSaysWhatItDid) {
    struct Case {
        const char* screen;
        Triple move;
        int nbCleared;
        TextKey before;
        TextKey after;
    };
    launch();
    for (const Case& lesson :
         {Case{"TutoScreen0", SCATTERED, 3, TUTO_0_1, TUTO_0_2}, Case{"TutoScreen1", ROW, 6, TUTO_1_1, TUTO_1_2},
          Case{"TutoScreen2", COLUMN, 6, TUTO_2_1, TUTO_2_2}}) {
        waitForScreen(lesson.screen);
        EXPECT_THAT(visibleTexts(), ElementsAre(Locale::text(lesson.before)));
        // A wrong start must not stand in the way.
        tapCell(lesson.move[0] == Cell{} ? Cell{1, 0} : Cell{});
        playMove(lesson.move);
        // SCATTERED clears just its own three tiles; ROW and COLUMN clear six, their own three and
        // three more from the combo they set off.
        EXPECT_EQ(nbTilesCleared(), lesson.nbCleared);
        wait(1.9);
        EXPECT_THAT(visibleTexts(), ElementsAre(Locale::text(lesson.after)));
        EXPECT_FALSE(play().gameMap().acceptsInput());
    }
    wait(2);
    EXPECT_THAT(visibleTexts(), ElementsAre(Locale::text(TUTO_END)));

    // The closing text is up but OK has not been tapped, so nothing may count as finished yet.
    launch();
    EXPECT_EQ(screenName(), "TutoScreen0") << "only OK ends the lessons";
}

TEST_F(LessonsTest, ALessonGoesOnWithoutItsComboInTheDeck) {
    start();
    player().selectedCombo = {2, 3, NO_COMBO, NO_COMBO};
    open("TutoScreen1");
    playMove(ROW);
    // The same ROW clears six when its combo is in the deck. With three the lesson must still move
    // on, or the player would be stuck.
    EXPECT_EQ(nbTilesCleared(), 3);
    waitForScreen("TutoScreen2");
}

TEST_F(LessonsTest, RetryStartsTheSameLessonAgain) {
    launch();
    for (const auto& [screen, move] : {std::pair{"TutoScreen0", SCATTERED},
                                       {"TutoScreen1", ROW},
                                       {"TutoScreen2", COLUMN},
                                       {"TutoScreen3", MARKED}}) {
        open(screen);
        playMove(move);
        pressBack();
        tapButton("Retry");
        // Long enough for a step still pending from the abandoned try to show itself by changing
        // the screen or clearing tiles.
        wait(15);
        EXPECT_EQ(screenName(), screen);
        EXPECT_EQ(nbTilesCleared(), 0);
        EXPECT_TRUE(play().gameMap().acceptsInput());
    }
    EXPECT_EQ(player().latestNbLives, Registry::MAX_NB_LIVES);
}

TEST_F(LessonsTest, AnEndThatComesDuringThePauseWaitsUnderIt) {
    launch();
    open("TutoScreen2");
    playMove(COLUMN);
    pressBack();
    wait(5);
    EXPECT_TRUE(buttons("BtnOK").empty());
    // This press closes the pause, which lets the held-back ending appear with its OK button.
    pressBack();
    tapButton("BtnOK");
    EXPECT_EQ(screenName(), "LevelScreen");
}

TEST_F(LessonsTest, TheSquareIsHeldAndExplainedBeforeTheFirstLevel) {
    launch();
    open("TutoScreen3");
    // This cell is not part of MARKED, so the lesson must refuse to select it.
    tapCell({1, 0});
    EXPECT_FALSE(play().gameMap().tileAt({1, 0})->selected());

    playMove(MARKED);
    wait(3.7);
    EXPECT_THAT(visibleTexts(), ElementsAre(Locale::text(TUTO_3_2)));
    // The count is still three while the text explains the square; 0.2 seconds later the square
    // has gone off and colour 0 alone stands at six or more.
    EXPECT_EQ(nbTilesCleared(), 3);
    wait(0.2);
    EXPECT_GE(play().gameMap().updateMissionVO().nbColor[0], 6);

    waitUntil([] { return shows(TUTO_3_3); });
    EXPECT_FALSE(player().hasSeenTuto);
    waitUntil([] { return shows(TUTO_END); });
    // In this lesson the flag is set once the closing text shows, before OK is tapped.
    EXPECT_TRUE(player().hasSeenTuto);
    tapButton("BtnOK");
    EXPECT_EQ(level().iLevel(), 0);
}

} // namespace
} // namespace game
