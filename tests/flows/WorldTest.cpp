/*
 * Drives the running game through its map screen and checks what the player sees and what is kept.
 * SetUp starts the game before each test. A test then writes the profile or the clock, opens the
 * map so that it reads those values, acts by tap, back key or wait, and compares visible texts,
 * popups and the profile. Values meant for a screen therefore have to be written before it is
 * opened. A second call of start() inside a test stands for a restart, and what it shows must come
 * from the save.
 */
#include "game/Locale.h"
#include "game/screens/levels/WorldScreen.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr double MINUTE_MS = 60'000;
// The lives button is reached by its place and not by its label, so this point has to follow the
// button when the map's layout changes.
constexpr Point LIVES_BUTTON = {95, 48};

class WorldTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    // Stamps the lives with the present time, so no part of a twenty-minute period has been earned
    // yet when the map opens.
    void arriveWithLives(int nbLives) {
        app->set("latestUpdateOnLives", app->clock().wallMs());
        app->set("latestNbLives", nbLives);
        open("WorldScreen");
    }

    // Looks through the whole node tree of the current screen for the badge's symbol. The walk has
    // no early exit, so the result is gathered with |= to keep an early find, and a picture
    // without a bitmap is passed over.
    static bool hasGiftBadge() {
        bool isFound = false;
        forEachNode(*KlnCore::currentScreen, [&](Node& node) {
            const auto* picture = dynamic_cast<const Picture*>(&node);
            isFound |= picture && picture->bitmap && picture->bitmap->caption.symbol == "IconNew";
        });
        return isFound;
    }
};

TEST_F(WorldTest, PlayButtonStartsTheFurthestLevelAndTheStarsAreCountedByWorld) {
    // Level indices start at 0, and 24 and 25 lie on either side of the first world's border: 3 +
    // 2 stars fall in world 0 and 1 in world 1. The next level has index 26 and is labelled 27.
    for (const auto& [level, nbStars] : {std::pair{0, 3}, {24, 2}, {25, 1}})
        player().recordWin(level, nbStars);
    open("WorldScreen");
    EXPECT_EQ(Registry::nbStarsTotal, 6);
    EXPECT_THAT(Registry::nbStarsInWorld, ElementsAre(5, 1, 0, 0));
    tapButton("Level 27");
    EXPECT_EQ(level().iLevel(), 26);
}

TEST_F(WorldTest, RefillCostsFiftyCoinsForEachMissingLife) {
    tap(LIVES_BUTTON);
    EXPECT_THAT(visiblePopups(), IsEmpty());

    arriveWithLives(2);
    tap(LIVES_BUTTON);
    // Three of five lives are missing, hence 3 * 50 = 150. The player does not have that many
    // coins yet, so the press must leave the lives at 2.
    tapButton("150");
    EXPECT_EQ(player().latestNbLives, 2);

    player().totalCoins = 400;
    // The place is noted before buying because the second tap has to land there after the first
    // has been handled. It must neither change the screen again nor charge twice: 400 - 150 leaves
    // 250.
    const Point buy = positionOfButton("150");
    tap(buy);
    const auto newMap = KlnCore::currentScreen;
    tap(buy);
    EXPECT_EQ(KlnCore::currentScreen, newMap);

    start();
    EXPECT_EQ(player().totalCoins, 250);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL", "250"}));
}

TEST_F(WorldTest, LivesComeBackWhileTheMapIsOpen) {
    arriveWithLives(4);
    // One life takes twenty minutes, so this wait, in seconds, brings the fourth life to the
    // fifth. The offer can still be opened, at (5 - 5) * 50 = 0, and accepting it leaves the coins
    // alone.
    wait(20 * 60);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL"}));
    tap(LIVES_BUTTON);
    tapButton("0");
    EXPECT_EQ(player().totalCoins, 100);
}

TEST_F(WorldTest, AnOpenRefillOfferFollowsALifeThatComesBack) {
    // Puts the next life two seconds ahead, so that it arrives during the three-second wait below,
    // while the offer is open. The price must then fall from 50 to 0.
    app->set("latestUpdateOnLives", app->clock().wallMs() - (20 * MINUTE_MS - 2000));
    app->set("latestNbLives", 4);
    open("WorldScreen");
    tap(LIVES_BUTTON);
    ASSERT_THAT(buttons("50"), Not(IsEmpty()));
    wait(3);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL"}));
    tapButton("0");
    EXPECT_EQ(player().totalCoins, 100);
    EXPECT_EQ(player().latestNbLives, 5);
}

// The clock moves on without the run time, as when the machine wakes from sleep.
TEST_F(WorldTest, TheMapAndItsRefillOfferShowTheLivesDueWithinASecondOfAClockThatJumps) {
    player().totalCoins = 1000;
    arriveWithLives(0);
    // Arriving without lives brings up the permission request, which has to be answered before the
    // map can be used.
    tapButton("OK");
    wait(6);
    // 120 minutes are worth six lives, one more than fit, so the count must stop at 5.
    app->clock().shiftWallClock(120 * MINUTE_MS);
    wait(1);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL"}));
    // Opened in the same second as the jump.
    arriveWithLives(0);
    app->clock().shiftWallClock(120 * MINUTE_MS);
    // No wait comes before this tap, so the offer has to work out the lives itself instead of
    // relying on the map's last refresh.
    tap(LIVES_BUTTON);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL"}));
    tapButton("0");
    EXPECT_EQ(player().totalCoins, 1000);

    // Twenty minutes while it is open: the price that it shows would be too high by a life, and more than the coins.
    player().totalCoins = 120;
    arriveWithLives(2);
    tap(LIVES_BUTTON);
    app->clock().shiftWallClock(20 * MINUTE_MS);
    wait(1);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"3", "100"}));
    // A press in the same second as the jump is for the price shown, which is no longer the price.
    app->clock().shiftWallClock(20 * MINUTE_MS);
    // The fourth life is now due, so the price is really 50. The press on 100 must charge nothing
    // and bring the new price, which the next press pays: 120 - 50 = 70.
    tapButton("100");
    EXPECT_EQ(player().totalCoins, 120);
    tapButton("50");
    EXPECT_EQ(player().totalCoins, 70);
    EXPECT_EQ(player().latestNbLives, 5);
}

TEST_F(WorldTest, LivesEarnedWhileAwayCountForTheButtonTheOfferAndThePermission) {
    arriveWithLives(0);
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(NOTIF_REQ_LIVES)));

    // 100 minutes give exactly the five lives. The map opened afterwards must count them before
    // deciding whether to ask for permission or to offer a refill.
    app->clock().shiftWallClock(100 * MINUTE_MS);
    open("WorldScreen");
    tap(LIVES_BUTTON);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"5", "FULL"}));
}

TEST_F(WorldTest, PermissionIsAskedForUntilThePlayerHasAnswered) {
    // This first request is left unanswered, so the next arrival may ask again. Once OK has led to
    // the system prompt, a further arrival without lives asks nothing.
    goTo<WorldScreen>(WorldArrival{.requestReason = Registry::NOTIFICATION_GIFT});
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(NOTIF_REQ_GIFT)));

    arriveWithLives(0);
    tapButton("OK");
    EXPECT_EQ(app->recorders().notifier->nbPrompts, 1);
    arriveWithLives(0);
    EXPECT_THAT(visiblePopups(), IsEmpty());
}

TEST_F(WorldTest, AClockSetFarOffLeavesTheLivesAndTheirCountdownInRange) {
    // The whole-number factors make 52,560,000, which fits an int, before MINUTE_MS turns the
    // product into a double.
    constexpr double CENTURY_MS = 100 * 365 * 24 * 60 * MINUTE_MS;
    for (const auto& [shift, nbLives, status] :
         {std::tuple{-CENTURY_MS, "1", "19:59"}, {3 * CENTURY_MS, "5", "FULL"}}) {
        // Stamps the lives with the clock as the previous round left it, so each round measures
        // its own jump alone. Going back keeps the one life and starts a full countdown, 19:59
        // after a moment. Going forward is worth 7,884,000 periods and still gives 5.
        arriveWithLives(1);
        app->clock().shiftWallClock(shift);
        open("WorldScreen");
        wait(0.1);
        EXPECT_THAT(visibleTexts(), IsSupersetOf({nbLives, status}));
    }
}

TEST_F(WorldTest, GiftBadgeComesWhenThePeriodHasRunOut) {
    EXPECT_TRUE(hasGiftBadge());
    player().hasRetrievedDailyReward = true;
    // The reward was taken 24 hours ago less 2.4 seconds, so the badge is missing at first and has
    // to appear on the open map without a new visit.
    player().latestUpdateOnDailyReward = app->clock().wallMs() - 24 * 60 * MINUTE_MS + 2400;
    open("WorldScreen");
    wait(1.5);
    EXPECT_FALSE(hasGiftBadge());
    wait(0.6);
    EXPECT_TRUE(hasGiftBadge());
}

TEST_F(WorldTest, ModesJoinTheBarOnceBought) {
    EXPECT_THAT(buttons("BtnMoves"), IsEmpty());
    player().hasHitChronoGameModes = true;
    open("WorldScreen");
    tapButton("BtnMoves");
    EXPECT_EQ(play().moves()->nbMoves(), 30);
}

TEST_F(WorldTest, CoinButtonShowsTheNewTotalWhilePressed) {
    const Point button = positionOfButton("100");
    player().totalCoins = 1234;
    currentScreenAs<WorldScreen>()->updateBtnCoins();
    // The pointer stays down, so the texts read next are those of the pressed button, which must
    // not keep the old 100.
    app->runtime().pointer().press(button);
    EXPECT_THAT(visibleTexts(), testing::AllOf(Contains("1,234"), Not(Contains("100"))));
}

TEST_F(WorldTest, BackKeyTogglesTheExitDialogAndOnlyYesExits) {
    pressBack();
    pressBack();
    EXPECT_THAT(visiblePopups(), IsEmpty());
    pressBack();
    tapButton("No");
    pressBack();
    EXPECT_THAT(visiblePopups(), ElementsAre("ExitPopup"));
    EXPECT_FALSE(app->runtime().hasExited());
    tapButton("Yes");
    EXPECT_TRUE(app->runtime().hasExited());
}

TEST_F(WorldTest, BackKeyLeadsHomeFromTheMenus) {
    for (const char* screen : {"OptionsScreen", "ResultScreen", "ResultLevelScreen"}) {
        open(screen);
        pressBack();
        EXPECT_EQ(screenName(), "WorldScreen") << screen;
    }
}

TEST_F(WorldTest, OptionsApplyAtOnceAndOutliveARestart) {
    tapButton("BtnOptionsSquare");
    wait(1);
    tapButton("BtnOnOff", 0);
    tapButton("BtnOnOff", 1);
    // Drops the sounds recorded so far, so that the check after BtnHome covers just the taps made
    // with the sound off.
    takeEvents(EventKind::Sound);
    tapButton("Privacy\npolicy");
    EXPECT_THAT(takeEvents(EventKind::Url), ElementsAre(BUNDLED_PRIVACY_PAGE));

    const Point flag = positionOfButton("BtnSquareBlue");
    tap(flag);
    wait(0.2);
    // This second tap comes while the first is still taking effect and must be ignored. With two
    // languages, counting both would lead back to English.
    tap(flag);
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(OPTIONS_SOUND, Locale::FRENCH)));
    tapButton("BtnHome");
    EXPECT_THAT(takeEvents(EventKind::Sound), IsEmpty());

    start();
    EXPECT_THAT(visibleTexts(), Contains("Niveau 1"));
    EXPECT_TRUE(player().isSoundOff);
    EXPECT_TRUE(player().isColorBlind);
}

} // namespace
