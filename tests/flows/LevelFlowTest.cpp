/*
 * Plays levels from a small table of its own and checks what wins, losses, videos, pauses and
 * boosters do to the score, the clock, the lives and the screen. SetUp starts the app with that
 * table and with ads, and tests of a loss without an offer start it again without them. begin
 * opens a level and keeps it in screen; playOut adds one BLUE_TILES move, worth 30 points, and
 * waits until the board reports its end. Many waits are then measured from that moment, so added
 * delays would upset them.
 */
#include "game/meta/LevelTable.h"
#include "game/screens/Routes.h"
#include "platform/core/Strings.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

namespace {

/// Refilling every other cell of its top row cannot make a square.
constexpr const char* BOARD = "0,1,0,1,0_2,3,2,3,2_4,1,4,1,4_2,3,2,3,2";
/// Three blue tiles of the top row that make no shape.
constexpr Triple BLUE_TILES = {{{0, 0}, {2, 0}, {4, 0}}};
/// Out of reach of the moves played here.
constexpr const char* FAR_PATTERN = "5,5,5,5,5_5,5,5,5,5_5,5,5,5,5_0,1,4,1,0";

// Each name is the index of its row in LEVELS, so the two must keep the same order.
enum Level { WonAtOnce, WonAtOnceTimed, Hopeless, HopelessTimed, PatternTimed, PatternByFall, Lists, Points, Tiles };

// One BLUE_TILES move meets a REQ_COL_0 of 3, which makes the first two rows instant wins, while
// its 30 points are nowhere near 99000. The board is not given here, as startWithAds adds it.
const std::vector<LevelRow> LEVELS = {
    {{"MOVES", "8"}, {"REQ_COL_0", "3"}, {"FULL_STAR_SCORE", "900"}, {"STAR_RATIOS", "3,75"}},
    {{"CHRONO", "14"}, {"REQ_COL_0", "3"}},
    {{"MOVES", "1"}, {"REQ_SCORE", "99000"}},
    {{"CHRONO", "3"}, {"REQ_SCORE", "99000"}},
    {{"CHRONO", "3"}, {"PATTERN", FAR_PATTERN}},
    {{"MOVES", "1"}, {"PATTERN", "5,5,5,5,5_0,5,0,5,0_5,5,5,5,5_5,5,5,5,5"}},
    {{"MOVES", "9"}, {"REQ_COL_0", "3"}, {"REQ_COL_2", "11"}},
    {{"MOVES", "9"}, {"REQ_SCORE", "1500"}},
    {{"MOVES", "9"}, {"REQ_TILES", "40"}},
};

class LevelFlowTest : public FlowTest {
protected:
    void SetUp() override { startWithAds(true); }

    void startWithAds(bool hasAds) {
        std::vector<LevelRow> rows = LEVELS;
        // Every level gets the same board, so the same cells and moves can be used in all of them.
        for (LevelRow& row : rows)
            row["MAP"] = BOARD;
        start({.levels = levelTable(rows), .hasAds = hasAds});
    }

    // Holding a share of the screen lets tests question it after the game has left it. The sounds
    // recorded so far are taken out last, so that later counts cover play alone.
    void begin(Level iLevel) {
        beginLevel(iLevel);
        screen = shareNode(level());
        takeEvents(EventKind::Sound);
    }

    void waitForTheEnd() {
        waitUntil([this] { return screen->gameMap().hasReportedEnd(); });
    }

    /// Up to the first frame of the win sequence, or of whatever follows a failure.
    void playOut(Level iLevel) {
        begin(iLevel);
        playMove(BLUE_TILES);
        waitForTheEnd();
    }

    // The reward depends on waiting for OK: closing the video with the back key before that loses
    // the level.
    void watchVideo() {
        waitUntil([] { return !buttons("OK").empty(); });
        tapButton("OK");
    }

    /// No screen takes the place of the present one.
    void expectToStay() {
        // Five seconds outlast the delay after which a finished level leaves by itself, about 1.6
        // after a loss and 2.6 after a win, so a switch still pending from the level would be
        // caught.
        const auto shown = KlnCore::currentScreen;
        wait(5);
        EXPECT_EQ(KlnCore::currentScreen, shown);
    }

    /// The parameters of each.
    std::vector<std::map<std::string, std::string>> levelEvents() {
        std::vector<std::map<std::string, std::string>> found;
        for (const LoggedEvent& event : app->recorders().events->all())
            if (event.name == "fb_mobile_level_achieved")
                found.push_back(event.parameters);
        return found;
    }

    int score() const { return screen->score().currentScore(); }
    double seconds() const { return screen->chrono()->getRemainingTime(); }

    /// The one last begun, even after it has been left.
    std::shared_ptr<LevelScreen> screen;
};

// The win is stored and reported before the bonus is paid. At 30 points the level has one star, as
// 3% of 900 is 27; the seven moves left add 100 each, and 730 passes 75%, or 675, for the second
// star.
TEST_F(LevelFlowTest, WinTurnsTheMovesLeftIntoPointsAndStars) {
    playOut(WonAtOnce);
    EXPECT_EQ(player().levelState(WonAtOnce), 1);
    EXPECT_THAT(levelEvents(),
                ElementsAre(IsSupersetOf({Pair("fb_success", "true"), Pair("fb_level", "0"), Pair("score", "30"),
                                          Pair("moves", "7"), Pair("stars", "1")})));
    wait(1.1);
    EXPECT_EQ(score(), 730);
    EXPECT_EQ(screen->moves()->nbMoves(), 0);
    wait(1.4);
    // Together the waits bracket the exit: not yet at 2.5 seconds after the end, done at 2.6.
    EXPECT_FALSE(screen->hasBeenLeft());
    wait(0.1);
    EXPECT_TRUE(screen->hasBeenLeft());

    EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndWin").Times(1));
    EXPECT_EQ(player().levelState(WonAtOnce), 2);
    EXPECT_EQ(player().lastUnlockedLevel, 1);
    EXPECT_EQ(player().latestNbLives, 5);
    EXPECT_EQ(Registry::cumulatedWins, 1);
}

TEST_F(LevelFlowTest, TimedWinStopsTheClockForGoodAndPaysItsWholeSeconds) {
    // Three stars are stored beforehand to check that this win leaves them standing.
    player().setLevelState(WonAtOnceTimed, 3);
    begin(WonAtOnceTimed);
    // The comparison is exact, so the clock must at some frame read precisely 12.3.
    waitUntil([this] { return seconds() == 12.3; });
    playMove(BLUE_TILES);
    // Opening and closing the pause must not set going again a clock that the winning move has
    // stopped.
    pressBack();
    pressBack();
    wait(0.7);
    EXPECT_EQ(seconds(), 12.3);

    waitForTheEnd();
    // The fraction is dropped before payment, so 12.3 pays 12 seconds at 50 points, 600 on top of
    // the move's 30.
    EXPECT_EQ(seconds(), 12);
    waitUntil([this] { return screen->hasBeenLeft(); });
    EXPECT_EQ(score(), 30 + 12 * 50);
    EXPECT_EQ(seconds(), 0);
    EXPECT_EQ(player().levelState(WonAtOnceTimed), 3);
}

TEST_F(LevelFlowTest, ObjectivesShowWhatIsLeft) {
    // One move clears three tiles of colour 0 for 30 points: the 11 of colour 2 stay untouched,
    // 1500 falls to 1,470 and 40 to 37.
    const std::vector<std::pair<Level, std::string>> cases = {
        {Lists, " 11"}, {Points, "Make \n1,470 points"}, {Tiles, "Collect \n37 tiles"}};
    for (const auto& [iLevel, text] : cases) {
        begin(iLevel);
        playMove(BLUE_TILES);
        waitForBoard();
        EXPECT_THAT(visibleTexts(), Contains(text));
        // An entry that is complete, like colour 0 in Lists, must not be left showing a zero.
        EXPECT_THAT(visibleTexts(), Not(Contains(" 0")));
    }
}

TEST_F(LevelFlowTest, ObjectiveWithRoomToSpareSwellsAboutItsMiddleAndComesBack) {
    for (const Level iLevel : {Lists, PatternTimed}) {
        begin(iLevel);
        const Node& view = screen->pattern() ? *screen->pattern() : *screen->objective().childAt(0);
        const Rect rest = view.bounds();
        const Point position = view.position();

        // Half a second of growth, a second after the briefing's OK.
        wait(0.75);
        EXPECT_EQ(view.scaleX, 1.25) << iLevel;
        EXPECT_NEAR(view.bounds().center().x, rest.center().x, 1e-9) << iLevel;
        // The pattern grows about its middle on both axes. The list does so only across, while its
        // y rises by scaled(4).
        if (iLevel == PatternTimed)
            EXPECT_NEAR(view.bounds().center().y, rest.center().y, 1e-9);
        else
            EXPECT_NEAR(view.y, position.y - scaled(4), 1e-9);

        wait(0.5);
        EXPECT_EQ(view.scaleX, 1) << iLevel;
        EXPECT_EQ(view.position(), position) << iLevel;
    }
}

TEST_F(LevelFlowTest, ColourBlindSwitchReachesTheObjective) {
    const auto switchFromThePause = [this] {
        tapButton("BtnPause");
        tapButton("BtnOnOff");
    };
    // The cast is to a reference, so a node that is not a Picture throws and fails the test
    // instead of giving a wrong name.
    const auto artOf = [](const Node* node) { return dynamic_cast<const Picture&>(*node).bitmap->caption.symbol; };

    begin(Lists);
    switchFromThePause();
    EXPECT_EQ(artOf(screen->objectiveIcon(MissionVO::COLOR[2]).icon), "ObjColorDalto2");

    begin(PatternByFall);
    switchFromThePause();
    EXPECT_EQ(artOf(&*screen->pattern()->childNamed("cell0_1")), "MiniTile");
}

TEST_F(LevelFlowTest, SquareDuringTheFadeInLeavesTheScreenInPlace) {
    goToLevel(Points);
    wait(0.6);
    // The square's effect is set off by hand in the middle of the fade, when two movements could
    // compete for the screen; its y must be back at 0 afterwards.
    level().gameMap().resumeCombo4({{{0, 0}}});
    wait(0.7);
    EXPECT_EQ(level().y, 0);
}

TEST_F(LevelFlowTest, FinishedEntryChimesOnce) {
    begin(Lists);
    playMove(BLUE_TILES);
    waitForBoard();
    // These cells hold colour 2, which goes from 11 to 8. Colour 0 was completed by the first move
    // and must not chime again on this one.
    playMove({{{0, 3}, {2, 3}, {4, 3}}});
    EXPECT_THAT(visibleTexts(), Contains(" 8"));
    EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndGSStar").Times(1));
}

TEST_F(LevelFlowTest, FailureWithoutAVideoIsALossAtOnce) {
    startWithAds(false);
    playOut(Hopeless);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    // The event goes out before the life is taken, so it says 5 although the player ends with 4.
    EXPECT_THAT(levelEvents(), ElementsAre(IsSupersetOf({Pair("fb_success", "false"), Pair("lives", "5")})));
    EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndLose"));
    wait(1.6);
    EXPECT_TRUE(screen->hasBeenLeft());
    EXPECT_EQ(player().latestNbLives, 4);
    EXPECT_EQ(Registry::cumulatedWins, 0);
}

TEST_F(LevelFlowTest, VideoContinuesALevelOnce) {
    playOut(Hopeless);
    tapButton("+5 moves");
    watchVideo();
    EXPECT_EQ(screen->moves()->nbMoves(), 5);

    playToTheEnd();
    // The level's single move plus the five from the video.
    EXPECT_EQ(screen->gameMap().nbMoves(), 6);
    // The offer is made once per level, so this second failure goes straight to the loss.
    EXPECT_THAT(visiblePopups(), IsEmpty());
    wait(1.6);
    EXPECT_EQ(player().latestNbLives, 4);
    // A level continued by a video reports no result, neither for the first failure nor for the
    // final one.
    EXPECT_THAT(levelEvents(), IsEmpty());
}

TEST_F(LevelFlowTest, VideoGivesATimedLevelTenSeconds) {
    playOut(HopelessTimed);
    // The two presses must neither dismiss the offer for good nor restart the clock, as its button
    // is tapped next.
    pressBack();
    pressBack();
    wait(1);
    EXPECT_EQ(seconds(), 0);

    tapButton("+10 s");
    watchVideo();
    wait(1);
    // Ten seconds given less the one just waited, with a margin for the frames spent closing the
    // video.
    EXPECT_NEAR(seconds(), 9, 0.15);
    EXPECT_TRUE(screen->gameMap().acceptsInput());
}

TEST_F(LevelFlowTest, GivingUpOrClosingTheVideoLosesTheLevel) {
    playOut(Hopeless);
    tapButton("Give up");
    wait(1.6);
    EXPECT_EQ(player().latestNbLives, 4);

    playOut(Hopeless);
    tapButton("+5 moves");
    wait(1);
    // Leaving the video before its OK counts as a refusal. The lives carry over from the first
    // half of the test, hence 3.
    pressBack();
    EXPECT_THAT(visiblePopups(), IsEmpty());
    wait(1.6);
    EXPECT_EQ(player().latestNbLives, 3);
}

TEST_F(LevelFlowTest, PatternIsJudgedOnceTheLastMoveHasSettled) {
    begin(PatternByFall);
    screen->addArrowHelp();
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(TUTO_ARROW)));
    // Clearing the colour 2 tiles at columns 0, 2 and 4 of the second row lets the colour 0 tiles
    // above drop into the pattern's cells.
    playMove({{{0, 1}, {2, 1}, {4, 1}}});
    // The cell is ticked at once, but the level is not won until the board has settled.
    EXPECT_TRUE(screen->pattern()->isChecked(2, 1));
    EXPECT_FALSE(screen->isMissionSuccess());
    waitForTheEnd();
    EXPECT_TRUE(screen->isMissionSuccess());
    EXPECT_THAT(visibleTexts(), Not(Contains(Locale::text(TUTO_ARROW))));

    // BLUE_TILES takes away the very tiles that had to fall, and the level's only move is spent,
    // so the same level now fails.
    playOut(PatternByFall);
    EXPECT_THAT(visiblePopups(), ElementsAre("OutOfMovesTimePopup"));
}

TEST_F(LevelFlowTest, TimedPatternLevelEndsWhenTheClockRunsOutDuringAFall) {
    begin(PatternTimed);
    waitUntil([this] { return seconds() <= 0.3; });
    playMove(BLUE_TILES);
    // The clock reaches zero while tiles are still falling. The offer has to wait for them, since
    // the fall could complete the pattern.
    wait(0.5);
    EXPECT_EQ(seconds(), 0);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    wait(0.5);
    EXPECT_THAT(visiblePopups(), ElementsAre("OutOfMovesTimePopup"));
}

TEST_F(LevelFlowTest, ClockStandsUnderTheBriefingThePauseAndTheWarnings) {
    // Opened directly, not through begin, because the briefing has to stay up for the first wait.
    open("LevelScreen", std::to_string(WonAtOnceTimed));
    screen = shareNode(level());
    wait(3);
    tapButton("OK");
    // Before the HUD has come in.
    pressBack();
    wait(2);
    tapButton("Retry");
    wait(2);
    EXPECT_THAT(visiblePopups(), ElementsAre("LifeWarningPopup"));
    pressBack();
    tapButton("Give up");
    tapButton("Cancel");
    wait(2);
    EXPECT_THAT(visiblePopups(), ElementsAre("PausePopup"));
    // Nine seconds have been waited through under the briefing, the pause and the warnings, yet
    // the clock still shows its full 14.
    EXPECT_EQ(seconds(), 14);

    tapButton("BtnClose");
    wait(1);
    EXPECT_NEAR(seconds(), 13, 0.15);
    EXPECT_EQ(player().latestNbLives, 5);
}

/// The pause's button, and the one that confirms it.
const std::vector<std::pair<std::string, std::string>> WAYS_OUT = {{"Give up", "Quit"}, {"Retry", "Restart"}};

TEST_F(LevelFlowTest, LeavingCostsOneLifeWhetherInPlayOrDuringTheLoss) {
    startWithAds(false);
    for (const auto& [wayOut, confirmation] : WAYS_OUT) {
        for (const bool isLost : {false, true}) {
            // Read anew each round, since the lives lost in earlier rounds stay lost.
            const int nbLives = player().latestNbLives;
            // With isLost, the player leaves in the short time between the loss and the screen's
            // own exit, when the life could be charged twice.
            isLost ? playOut(Hopeless) : begin(Hopeless);
            tapButton("BtnPause");
            tapButton(wayOut);
            tapButton(confirmation);
            EXPECT_TRUE(screen->hasBeenLeft());
            expectToStay();
            EXPECT_EQ(player().latestNbLives, nbLives - 1);
        }
    }
}

TEST_F(LevelFlowTest, LeavingAWonLevelKeepsTheWinAndTheLives) {
    for (const auto& [wayOut, confirmation] : WAYS_OUT) {
        // Put back each round, so that each win has to unlock the next level itself.
        player().lastUnlockedLevel = 0;
        playOut(WonAtOnce);
        pressBack();
        // A won level has no life at stake, so this button leaves without the confirmation asked
        // for in the test above.
        tapButton(wayOut);
        EXPECT_TRUE(screen->hasBeenLeft());
        expectToStay();
        EXPECT_EQ(player().latestNbLives, 5);
        EXPECT_EQ(player().lastUnlockedLevel, 1);
    }
}

TEST_F(LevelFlowTest, LastLifeBuysARestart) {
    player().latestNbLives = 1;
    // Dating the last update to the present leaves no elapsed time that could bring lives back.
    player().latestUpdateOnLives = app->clock().wallMs();
    begin(Points);
    pressBack();
    tapButton("Retry");
    tapButton("Restart");
    wait(1);
    EXPECT_EQ(level().iLevel(), Points);
    // The last life pays for the restart, and the level still opens on its briefing with none
    // left.
    EXPECT_EQ(player().latestNbLives, 0);
    EXPECT_EQ(buttons("OK").size(), 1);
}

TEST_F(LevelFlowTest, BriefingIsLeftForFreeAndReopensWithARefillOrAVideo) {
    open("LevelScreen", std::to_string(Points));
    screen = shareNode(level());
    pressBack();
    EXPECT_TRUE(screen->hasBeenLeft());
    EXPECT_EQ(player().latestNbLives, 5);

    player().totalCoins = 260;
    // The refill comes first and costs 250 of the 260 coins. The video that follows is free, so 10
    // remain after both rounds.
    for (const auto& [button, nbLives] : {std::pair{"BtnBigGold", 5}, {"BtnRewardedAd", 1}}) {
        player().latestNbLives = 0;
        player().latestUpdateOnLives = app->clock().wallMs();
        open("LevelScreen", std::to_string(Points));
        tapButton(button);
        if (nbLives == 1)
            watchVideo();
        wait(1);
        EXPECT_EQ(level().iLevel(), Points);
        EXPECT_EQ(player().latestNbLives, nbLives);
        EXPECT_EQ(player().totalCoins, 10);
        EXPECT_EQ(buttons("OK").size(), 1);
    }
}

TEST_F(LevelFlowTest, BoosterIsArmedUsedAndBoughtAgain) {
    begin(Points);
    EXPECT_EQ(screen->boosters(), nullptr);

    player().nbBoosterLine = 1;
    begin(Points);
    tapButton("BtnBoosterLine");
    // The second tap disarms the booster, so the tap on the cell clears nothing and the score
    // stays at 0.
    tapButton("BtnBoosterLine");
    tapCell({1, 0});
    EXPECT_EQ(score(), 0);

    tapButton("BtnBoosterLine");
    tapCell({1, 0});
    // The five tiles of the row at 10 points each, doubled. The booster does not use up a move, so
    // all nine remain.
    EXPECT_EQ(score(), 5 * 10 * 2);
    EXPECT_EQ(screen->moves()->nbMoves(), 9);
    EXPECT_EQ(screen->activeBooster(), std::nullopt);
    EXPECT_EQ(player().nbBoosterLine, 0);

    // With none left, the same button opens an offer instead of arming the booster.
    tapButton("BtnBoosterLine");
    tapButton("BtnSmallGold");
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_EQ(player().nbBoosterLine, 1);
    EXPECT_EQ(player().totalCoins, 0);
}

TEST_F(LevelFlowTest, AutomaticPlayerGoesThroughLevelsWithoutBriefingOrClock) {
    // The record is shared with the screens that play, so the test can watch stop and read the
    // results while levels come and go.
    const auto record = std::make_shared<AutoPlayRecord>(AutoPlayRecord{.endLevel = WonAtOnceTimed});
    goTo<LevelScreen>(WonAtOnce, missionOf(*Registry::csvLevels, WonAtOnce),
                      LevelOptions{.skipPopup = true, .objIA = record});
    waitUntil([&] { return record->stop; }, 120);
    EXPECT_THAT(record->results, ElementsAre(testing::Key("level0_h_0"), testing::Key("level1_t_0")));
    // The timed level was played to its end, yet its clock never moved from 14.
    EXPECT_EQ(level().chrono()->getRemainingTime(), 14);
    EXPECT_THAT(visiblePopups(), IsEmpty());
}

TEST_F(LevelFlowTest, LargeBoardFitsAnyStageAndTumblesRightOffIt) {
    const std::string row = "5,5,5,5,5,5,5";
    const LevelRow sevenBySeven = {{"MOVES", "1"},
                                   {"PATTERN", join(std::vector(6, row), "_") + "_0,1,2,3,4,0,1"},
                                   {"MAP", join(std::vector(7, row), "_")}};
    for (const Size size : {Size{480, 800}, {600, 800}, {480, 1040}}) {
        start({.size = size, .levels = levelTable({sevenBySeven}), .hasAds = false});
        // Without a booster boosters() is null, and the room for the board is measured down to its
        // top edge.
        player().nbBoosterLine = 1;
        beginLevel(0);
        const Rect room = Rect::fromEdges(0, level().bgHUD()->boundsOnStage().bottom(), size.width,
                                          level().boosters()->boundsOnStage().y);
        const Container& tiles = level().gameMap().gameSprite();
        EXPECT_TRUE(room.contains(level().gameMap().bmpTopTiles()->boundsOnStage()));
        EXPECT_NEAR(tiles.boundsOnStage().center().x, room.center().x, 1);

        playToTheEnd();
        // Just short of the 1.6 seconds at which a lost level leaves, the whole board must already
        // be below the stage.
        wait(1.45);
        EXPECT_GE(tiles.boundsOnStage().y, size.height);
    }
}

TEST_F(LevelFlowTest, LevelLeavesNothingBehind) {
    const auto winAndCount = [this] {
        playOut(WonAtOnce);
        // The fixture's own share would keep the finished screen alive and put it in the census.
        screen.reset();
        wait(5);
        open("GameScreen", "moves");
        wait(1);
        return takeCensus();
    };
    EXPECT_EQ(winAndCount(), winAndCount());
}

} // namespace
