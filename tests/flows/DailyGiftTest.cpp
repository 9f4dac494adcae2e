/*
 * Follows the daily gift through its popup and its own screen: six cards are dealt, one is picked,
 * a video may earn one more, and a countdown of a day begins. pick() looks beneath the cards for
 * the wanted reward, so tests can foretell the coins or boosters to come. Most tests move the wall
 * clock to reach the next gift, while wait() lets the animations run. The profile, the count of
 * live objects and the reachable buttons show that a gift is given once and leaves nothing behind.
 */
#include "game/Locale.h"
#include "game/hud/rewards/DailyRewardCard.h"
#include "game/screens/dailyRewards/DailyRewardScreen.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using namespace testing;

namespace {

constexpr double DAY = 86400;
// Time from opening until the cards can be tapped; the first test finds none 0.2 seconds earlier
// and all six at this point.
constexpr double DEAL_SECONDS = 7.1;
constexpr const char* CARD = "BgDailyRewardCardBack";
constexpr const char* ONE_MORE = "Flip one more card";

class DailyGiftTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    // Takes seconds, as DAY is in seconds; the clock itself counts in milliseconds.
    void shiftClock(double seconds) { app->clock().shiftWallClock(seconds * 1000); }

    /// Peeks under the cards, taps one of that type and then all the others, and waits for the reward.
    void pick(Reward::Type type) {
        waitUntil([] { return !buttons(CARD).empty(); });
        // The list is taken before the first tap, so the later taps go to the places where the
        // cards were.
        const auto cards = buttons(CARD);
        const auto chosen = std::ranges::find(cards, type, [this](const ButtonSighting& card) {
            // Asks the pointer what a tap at that place would hit, so the type belongs to the card
            // that really receives it. The cast throws if something else lies on top.
            return dynamic_cast<DailyRewardCard&>(app->runtime().pointer().targetAt(card.position)).itemType();
        });
        // A failed ASSERT leaves pick() but not the test that called it.
        ASSERT_NE(chosen, cards.end());
        tap(chosen->position);
        // Taps the remaining cards and the chosen one again: just the first tap may count.
        for (const ButtonSighting& card : cards)
            tap(card.position);
        wait(0.6);
    }

    // Sees the video through to its end, where the OK button appears, and accepts the reward.
    void watchVideo() {
        tapButton(ONE_MORE);
        waitUntil([] { return !buttons("OK").empty(); });
        tapButton("OK");
    }

    static auto showsCountdown(const std::string& time) { return Contains(Locale::text(DR_COMPLETED) + time); }
};

TEST_F(DailyGiftTest, GiftThenItsExtraCardThenTheNextADayLater) {
    player().nbBoosterLine = 2;
    player().hasSeenTutoBoosterLine = true;
    tapButton("BtnReward");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"+5", "+10", "15", "15", "+1", "15"}));
    wait(DEAL_SECONDS - 0.2);
    EXPECT_THAT(buttons(CARD), IsEmpty());
    wait(0.2);
    EXPECT_THAT(buttons(CARD), SizeIs(6));

    pick(Reward::COINS_SMALL);
    // 100 coins to begin with and 5 from the small card.
    EXPECT_EQ(player().totalCoins, 105);
    wait(2);
    EXPECT_THAT(visibleTexts(), Contains("105").Times(2));

    watchVideo();
    wait(4.5);
    // The card already taken does not come back for the extra pick.
    EXPECT_THAT(buttons(CARD), SizeIs(5));
    pick(Reward::BOOSTER_LINE);
    EXPECT_NEAR(DailyRewardScreen::getRemainingSeconds(), DAY, 0.2);
    // The profile has the booster already, but the display still shows the old number and follows
    // a second later.
    EXPECT_THAT(visibleTexts(), Contains("2"));
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains("3"));
    EXPECT_THAT(buttons(ONE_MORE), IsEmpty());
    tapButton("OK");
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(NOTIF_REQ_GIFT)));

    // A new run's clock starts where this one's did, so it has to be moved on before the game looks at it.
    const double takenMs = player().latestUpdateOnDailyReward;
    app.emplace(dataFolder.path());
    // Sets the clock 92 seconds before the day is over; part of that goes by until the popup is
    // open, which then counts from 1:30.
    app->clock().shiftWallClock(takenMs - app->clock().wallMs() + (DAY - 92) * 1000);
    open("WorldScreen");
    EXPECT_EQ(player().totalCoins, 105);
    EXPECT_EQ(player().nbBoosterLine, 3);
    wait(0.5);
    tapButton("BtnReward");
    EXPECT_THAT(visibleTexts(), showsCountdown("1:30"));
    wait(90.1);
    EXPECT_THAT(visibleTexts(), showsCountdown("0:00"));
    wait(1);
    // The popup stays open when the countdown ends, and the new cards are dealt in it without
    // another tap on BtnReward.
    EXPECT_THAT(visiblePopups(), ElementsAre("DailyRewardPopup"));
    pick(Reward::COINS_BIG);
    EXPECT_EQ(player().totalCoins, 120);
}

TEST_F(DailyGiftTest, ClosingAtAnyMomentKeepsWhatWasWonAndLeavesNothingBehind) {
    // With notifications refused, closing after a gift does not lead to the request for them, so
    // no popup should be left at the end.
    app->recorders().notifier->status = Permission::Denied;
    player().nbBoosterLine = 0;
    player().hasSeenTutoBoosterLine = true;
    // All of these fall before the 7.1 seconds of the deal, so each closing interrupts it at a
    // different stage.
    for (const double seconds : {0.0, 1.0, 4.0, 6.0, 6.8}) {
        tapButton("BtnReward");
        wait(seconds);
        tapButton("BtnClose");
    }
    // One whole deal more, so that a timer left by a closed popup would have fired before the
    // count is taken.
    wait(DEAL_SECONDS);
    const Census before = takeCensus();
    EXPECT_FALSE(player().hasRetrievedDailyReward);

    tapButton("BtnReward");
    pick(Reward::BOOSTER_LINE);
    tapButton("BtnClose");
    wait(2);
    EXPECT_EQ(takeCensus(), before);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    start();
    EXPECT_EQ(player().nbBoosterLine, 1);
}

TEST_F(DailyGiftTest, NoExtraCardWithoutAWholeVideo) {
    tapButton("BtnReward");
    pick(Reward::COINS_SMALL);
    tapButton(ONE_MORE);
    // The video is broken off after a second, which must not give the extra card.
    wait(1);
    pressBack();
    wait(DEAL_SECONDS);
    EXPECT_THAT(reachableButtons(), ElementsAre(Field(&ButtonSighting::art, "BtnClose")));

    start({.hasAds = false});
    // Two days on, the next gift is due whatever the first one left of its countdown.
    shiftClock(2 * DAY);
    tapButton("BtnReward");
    pick(Reward::COINS_SMALL);
    EXPECT_THAT(reachableButtons(), ElementsAre(Field(&ButtonSighting::art, "BtnClose")));
}

TEST_F(DailyGiftTest, CountdownFollowsAClockSetFarBackOrForwardAndStaysUnderTheExitDialog) {
    startGiftPeriod();
    tapButton("BtnReward");
    // More than three thousand years back. The remaining time would be enormous, yet the countdown
    // must stay below one day.
    shiftClock(-1e11);
    wait(2);
    EXPECT_THAT(visibleTexts(), showsCountdown("23h59"));

    pressBack();
    shiftClock(1e12);
    wait(1);
    // The new deal starts beneath the exit dialog and must not come to lie on top of it.
    EXPECT_THAT(visiblePopups(), ElementsAre("DailyRewardPopup", "ExitPopup"));
    pressBack();
    pick(Reward::COINS_MEDIUM);
    EXPECT_EQ(player().totalCoins, 110);
}

TEST_F(DailyGiftTest, ScreenGivesOneExtraCardAndComesBackOnceADayLater) {
    open("DailyRewardScreen");
    pick(Reward::COINS_MEDIUM);
    wait(2);
    EXPECT_THAT(visibleTexts(), AllOf(Contains("110"), Not(Contains(Locale::text(DR_INSTRUCTIONS)))));
    // Counted once the first pick has settled; the second pick has to end with as many timers, so
    // none pile up.
    const std::size_t nbTimers = takeCensus().nbTimers;

    // Noted now because the text stays visible after the extra pick while its button no longer
    // answers; the tap below goes to the same place.
    const Point extraPickButton = positionOfButton(ONE_MORE);
    watchVideo();
    pick(Reward::COINS_SMALL);
    EXPECT_EQ(takeCensus().nbTimers, nbTimers);
    EXPECT_THAT(visibleTexts(), Contains(ONE_MORE));
    tap(extraPickButton);
    wait(DEAL_SECONDS);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_EQ(player().totalCoins, 115);

    shiftClock(DAY);
    wait(1);
    // The same screen has to be there one deal later, which shows that the new gift opened it once
    // and not again and again.
    const auto next = KlnCore::currentScreen;
    wait(DEAL_SECONDS);
    EXPECT_EQ(KlnCore::currentScreen, next);
    EXPECT_THAT(buttons(CARD), SizeIs(6));
}

TEST_F(DailyGiftTest, ScreenRefusesASecondGiftAndOnlyHomeLeavesIt) {
    startGiftPeriod();
    open("DailyRewardScreen");
    // The back key must not leave this screen, which BtnHome does below.
    pressBack();
    wait(DEAL_SECONDS);
    EXPECT_THAT(visibleTexts(), showsCountdown("23h59"));
    EXPECT_THAT(reachableButtons(), ElementsAre(Field(&ButtonSighting::art, "BtnHome")));

    tapButton("BtnHome");
    shiftClock(DAY);
    wait(2);
    // A gift that falls due after leaving does not bring the player back to its screen.
    EXPECT_EQ(screenName(), "WorldScreen");
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(NOTIF_REQ_GIFT)));
}

} // namespace
