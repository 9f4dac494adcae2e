/*
 * Walks through the shop as a player would, from the map to the pages, the confirmation and back.
 * Purchases are judged by the coins left, the theme worn and the buttons shown, often after a
 * restart, so that what was saved is tested along with what is on screen. Purses are mostly set to
 * the exact price or one coin less, which makes a wrong charge visible. Other tests time taps,
 * swipes and the back key to fall where a stray press could buy or open something.
 */
#include "game/Skin.h"
#include "harness/Screens.h"
#include "platform/scene/Picture.h"
#include "support/ShopFlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class ShopTest : public ShopFlowTest {
protected:
    // Expects a screen with BtnCombo, such as the map. The coins are set before the shop opens.
    void enterShop(int nbCoins) {
        HeadlessGame::set("totalCoins", nbCoins);
        tapButton("BtnCombo");
        waitForScreen("ComboScreen");
    }

    void swipeLeftFrom(Point start) {
        slide(start, start - Point{150, 0});
        // Leaves the page time to settle before its number is read.
        wait(0.6);
    }

    void doubleTap(Point position) {
        // The second tap comes 0.15 seconds after the first, at the same point, whatever has come
        // up there meanwhile.
        tap(position);
        wait(0.15);
        tap(position);
    }
};

TEST_F(ShopTest, BoughtThemeShowsAtOnceAndSurvivesARestart) {
    enterShop(800);
    const BitmapPtr dayLandscape = Registry::globalBG->bitmap;
    press("Theme3");
    EXPECT_THAT(visiblePopups(), ElementsAre("BuyItemPopup"));
    // Drops the sounds made so far, so that the exact match below sees the purchase alone.
    takeEvents(EventKind::Sound);
    tapButton("BtnBigGold");
    EXPECT_THAT(takeEvents(EventKind::Sound), ElementsAre("sndBuy"));
    EXPECT_EQ(Skin::i(), 3);
    EXPECT_NE(Registry::globalBG->bitmap, dayLandscape);

    start();
    EXPECT_EQ(player().totalCoins, 0);
    // The save and Skin::i() number themes differently: this theme is 6 in the save and in
    // hasSkin, but 3 for Skin::i().
    EXPECT_EQ(player().skin, 6);
    EXPECT_EQ(Skin::i(), 3);
    open("ComboScreen");
    EXPECT_THAT(buttons("800"), SizeIs(5));
    // One theme is owned but not worn: the first one, as the next tap shows by bringing Skin::i()
    // back to 0.
    ASSERT_THAT(buttons("Equip"), SizeIs(1));

    tapButton("Equip");
    EXPECT_EQ(Skin::i(), 0);
    start();
    EXPECT_EQ(player().skin, 0);
    EXPECT_EQ(player().totalCoins, 0);
    EXPECT_TRUE(player().hasSkin[6]);
}

TEST_F(ShopTest, BoughtModesLeaveTheShopAndJoinTheMapForGood) {
    EXPECT_THAT(buttons("BtnChrono"), IsEmpty());
    enterShop(1200);
    press("BtnNext");
    // The first press opens the confirmation, whose button bears the same price; the second one
    // confirms.
    press("1,200");
    tapButton("1,200");
    wait(1);
    // With both modes bought their page is gone, and with it the button that led there.
    EXPECT_EQ(shop().marketSwipe().nbPages(), 1);
    EXPECT_THAT(buttons("BtnNext"), IsEmpty());

    start();
    EXPECT_EQ(player().totalCoins, 0);
    EXPECT_THAT(buttons("BtnChrono"), SizeIs(1));
    EXPECT_THAT(buttons("BtnMoves"), SizeIs(1));
}

TEST_F(ShopTest, OneCoinShortBuysNothing) {
    for (const auto& [page, label, price] : {std::tuple{"PageThemes", "800", 800}, {"PageGameModes", "1,200", 1200}}) {
        // One coin short: 799 for the theme and 1,199 for the modes.
        HeadlessGame::set("totalCoins", price - 1);
        open(page);
        press(label);
        // Presses the price inside the confirmation, which must stay open and charge nothing.
        press(label);
        EXPECT_THAT(visiblePopups(), ElementsAre("BuyItemPopup")) << page;
        EXPECT_EQ(player().totalCoins, price - 1);
    }
    EXPECT_FALSE(player().hasSkin[1]);
    EXPECT_FALSE(player().hasHitChronoGameModes);
}

TEST_F(ShopTest, SwipeTurnsThePageWithoutPressingWhatItStartedOn) {
    enterShop(800);
    press("Theme1");
    swipeLeftFrom({300, 680});
    EXPECT_EQ(shop().marketSwipe().currentPage(), 0) << "the confirmation holds the page";

    press("BtnClose");
    // The swipe starts on a price button; had it counted as a press, a confirmation would be up.
    swipeLeftFrom(positionOfButton("800"));
    EXPECT_EQ(shop().marketSwipe().currentPage(), 1);
    EXPECT_THAT(visiblePopups(), IsEmpty());
}

TEST_F(ShopTest, DoubleTapsNeitherConfirmNorBuyNorSwitchAgain) {
    enterShop(5000);
    // The confirmation's button comes up over this corner of a theme's picture, and the next shop under that button.
    constexpr Point SHARED_SPOT = {240, 575};
    // The first tap opens the confirmation and the second lands where its button appears, too soon
    // to count.
    doubleTap(SHARED_SPOT);
    EXPECT_EQ(player().totalCoins, 5000);

    wait(1);
    // After a second the same spot does confirm: 5,000 - 800 = 4,200 coins. The purchase puts a
    // new shop on screen at once.
    tap(SHARED_SPOT);
    const auto nextShop = KlnCore::currentScreen;
    wait(0.15);
    // Falls on the new shop, where it must neither open a confirmation nor change the screen
    // again.
    tap(SHARED_SPOT);
    EXPECT_EQ(KlnCore::currentScreen, nextShop);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_EQ(player().totalCoins, 4200);
}

TEST_F(ShopTest, BackKeyLeavesForTheMapEvenMidFadeAndTheConfirmationDies) {
    enterShop(800);
    press("Theme1");
    // Noted while the confirmation is up, to tap the same point once it has gone.
    const Point confirm = positionOfButton("800");
    pressBack();
    EXPECT_EQ(screenName(), "WorldScreen");
    tap(confirm);
    EXPECT_EQ(player().totalCoins, 800);
    EXPECT_EQ(Skin::i(), 0);

    screenOpener("ComboScreen", "")();
    // Leaves 0.2 seconds after the opening; the long wait that follows would reveal a fade that
    // still brought the shop up.
    wait(0.2);
    pressBack();
    wait(2);
    EXPECT_EQ(screenName(), "WorldScreen");
}

TEST_F(ShopTest, OnlyAShopOpenedFromALevelLeadsBackToIt) {
    enterShop(0);
    EXPECT_THAT(buttons("BtnBack"), IsEmpty());
    tapButton("BtnHome");
    EXPECT_EQ(screenName(), "WorldScreen");

    // Levels are numbered from 0 in the save and from 1 on screen, so level_3 is "Level 4" below.
    HeadlessGame::set("levelStates.level_3", Player::LEVEL_OPEN);
    open("ResultLevelScreen", "3");
    waitUntil([] { return !buttons("BtnCombo").empty(); });
    tapButton("BtnCombo");
    waitForScreen("ComboScreen");
    tapButton("BtnBack");
    waitForScreen("LevelScreen");
    EXPECT_THAT(visibleTexts(), Contains("Level 4"));
}

TEST_F(ShopTest, TimedModeIsIntroducedOnlyOnce) {
    HeadlessGame::set("hasHitChronoGameModes", true);
    open("WorldScreen");
    tapButton("BtnChrono");
    waitForScreen("TutoTimeScreen");
    // The back key must not dismiss the introduction: OK still has to be there to tap.
    pressBack();
    tapButton("BtnOK");
    ASSERT_EQ(screenName(), "GameScreen");
    EXPECT_EQ(play().chrono()->getRemainingTime(), 30);

    HeadlessGame::set("hasSeenTutoTime", false);
    open("WorldScreen");
    tapButton("BtnChrono");
    // Having been shown is enough to count as seen, even without OK.
    start(); // Closed on the introduction.
    tapButton("BtnChrono");
    ASSERT_EQ(screenName(), "GameScreen");
    EXPECT_EQ(play().chrono()->getRemainingTime(), 30);
}

TEST_F(ShopTest, IntroductionOfTheShopLeadsThereByOkAlone) {
    open("TutoMarketScreen");
    pressBack();
    tapButton("BtnOK");
    wait(1);
    EXPECT_EQ(screenName(), "ComboScreen");
    EXPECT_THAT(visibleTexts(), Contains("THEMES"));
}

TEST_F(ShopTest, AdsAreRemovedForTheirPriceAndNoLess) {
    // 10,000 - 8,766 = 1,234, the shortfall quoted in the message.
    HeadlessGame::set("totalCoins", 8766);
    open("PageRemoveAds");
    press("Remove ads");
    EXPECT_THAT(visibleTexts(), Contains("You need 1,234 more coins to get this item. Keep playing!"));
    EXPECT_THAT(buttons("Get it!"), IsEmpty());
    press("OK");

    HeadlessGame::set("totalCoins", 10000);
    press("Remove ads");
    press("Cancel");
    EXPECT_FALSE(player().isAdOff);
    press("Remove ads");
    // A double tap must buy once; the purse holds exactly the price.
    doubleTap(positionOfButton("Get it!"));

    start();
    EXPECT_TRUE(player().isAdOff);
    EXPECT_EQ(player().totalCoins, 0);
    open("PageRemoveAds");
    EXPECT_THAT(visibleTexts(), Contains("Alright!\nNo more ads!"));
    EXPECT_THAT(visibleTexts(), Not(Contains("Remove ads")));
}

} // namespace
