/*
 * Checks the two reward chests of the world screen, one filled by stars and one reached by levels,
 * from filling to payout. Tests set the progress in the profile, open the screen, and then go
 * through openChest() and the claim button. openChest() returns the coins shown on the cards,
 * which lets a test compare the display with what the profile receives. Restarts show whether a
 * claim is kept or an unclaimed chest is still there.
 */
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using namespace testing;

namespace {

constexpr const char* OPEN = "Tap\nto open!";
constexpr const char* CLAIM = "Claim\nyour rewards!";

class ChestsTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    // Looks the button up once, so the second tap lands on the same spot even if the first has
    // removed the button. A chest must react to the pair as to one tap.
    void doubleTap(const std::string& label) {
        const Point position = positionOfButton(label);
        tap(position);
        tap(position);
    }

    /// Opens the first ready chest and waits for its cards. Returns the coins that they show.
    int openChest() {
        doubleTap(OPEN);
        wait(3.5);
        // At 3.5 seconds the cards are still coming and nothing may be tapped; a second later the
        // claim button is the only one.
        EXPECT_THAT(reachableButtons(), IsEmpty());
        wait(1);
        EXPECT_THAT(reachableButtons(), ElementsAre(Field(&ButtonSighting::label, CLAIM)));
        int nbCoins = 0;
        // Adds up the coin cards: "+5" and "+10" would give 15. "+1" is passed over, since that is
        // how a booster card reads.
        for (const std::string& text : visibleTexts())
            if (text.starts_with('+') && text != "+1")
                nbCoins += parseNumber<int>(text.substr(1)).value();
        return nbCoins;
    }
};

TEST_F(ChestsTest, StarsOfAWonLevelFlyIntoTheChestOneByOne) {
    const LevelRow wonAtOnce = {
        {"MAP", "0,0,0_1,2,1_3,4,3"}, {"MOVES", "5"}, {"REQ_TILES", "3"}, {"FULL_STAR_SCORE", "20"}};
    start({.levels = levelTable({wonAtOnce, wonAtOnce})});
    // The win adds three stars, which brings the chest from 17 to exactly the 20 it needs.
    player().currentNbStars = 17;
    beginLevel(0);
    playToTheEnd();
    waitForScreen("ResultLevelScreen");
    wait(3);
    tapButton("BtnWorld");
    waitUntil([] { return screenName() == "WorldScreen"; });

    for (const auto& [seconds, count] : {std::pair{1.25, "17/20"}, {0.2, "18/20"}, {0.2, "19/20"}, {0.2, "20/20"}}) {
        wait(seconds);
        EXPECT_THAT(visibleTexts(), Contains(count));
    }
    // The count is full, but the chest opens only after a short pause.
    EXPECT_THAT(buttons(OPEN), IsEmpty());
    wait(0.5);
    EXPECT_THAT(buttons(OPEN), SizeIs(1));
    EXPECT_THAT(buttons("Level 2"), SizeIs(1));
}

TEST_F(ChestsTest, BothChestsPayWhatTheirCardsShowOnceAndForGood) {
    player().lastUnlockedLevel = 9;
    // The star chest takes 20 and keeps 3, hence "3/20" below; level 9 makes the other chest
    // ready, and its next goal is level 20.
    player().currentNbStars = 23;
    player().nbBoosterLine = 2;
    open("WorldScreen");

    int coins = 100;
    for (const std::size_t nbReady : {2, 1}) {
        ASSERT_THAT(buttons(OPEN), SizeIs(nbReady));
        coins += openChest();
        doubleTap(CLAIM);
        // Checked straight after the double tap: the profile is paid at once and just one time,
        // while the display catches up about two seconds later.
        EXPECT_EQ(player().totalCoins, coins);
        wait(1.9);
        EXPECT_THAT(reachableButtons(), IsEmpty());
        wait(0.2);
        EXPECT_THAT(buttons(std::to_string(coins)), SizeIs(1));
    }
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"level 20", "3/20"}));

    start();
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"level 20", "3/20"}));
    EXPECT_THAT(buttons(OPEN), IsEmpty());
    EXPECT_EQ(player().totalCoins, coins);
    // Two boosters to begin with and one from each chest.
    EXPECT_EQ(player().nbBoosterLine, 4);
}

TEST_F(ChestsTest, StarChestOpensAgainWhileItIsStillPayingOut) {
    // Enough for two openings, with 5 left over.
    player().currentNbStars = 45;
    player().nbBoosterLine = 0;
    open("WorldScreen");
    openChest();
    tapButton(CLAIM);
    // Shorter than the payout's two seconds or so, so the second opening overlaps the first.
    wait(0.6);

    openChest();
    tapButton(CLAIM);
    wait(4);
    EXPECT_THAT(visibleTexts(), AllOf(IsSupersetOf({"5/20", "Level 1"}), Not(Contains("+1"))));
    EXPECT_THAT(buttons(OPEN), IsEmpty());
    EXPECT_EQ(player().nbBoosterLine, 2);
}

TEST_F(ChestsTest, BackKeyDoesNotDisturbAnOpeningAndLeavingBeforeTheClaimKeepsTheChest) {
    HeadlessGame::set("currentNbStars", 20);
    open("WorldScreen");
    tapButton(OPEN);
    // Eight presses, half a second apart, cover the four seconds in which the cards appear.
    for (int i = 0; i < 8; ++i) {
        pressBack();
        wait(0.5);
    }
    EXPECT_THAT(reachableButtons(), ElementsAre(Field(&ButtonSighting::label, CLAIM)));

    start();
    EXPECT_THAT(buttons(OPEN), SizeIs(1));
    // Still the starting sum, as coins are paid on the claim and not on opening.
    EXPECT_EQ(player().totalCoins, 100);
}

} // namespace
