/*
 * Exercises the booster bar by tapping it and reading back its labels, its sounds and the saved
 * profile. The fixture builds a bar with one locked booster, one empty and one with two in stock,
 * and logs the bar's two callbacks in calls. A stocked booster is armed by a tap, an empty one
 * opens a shop, and a locked one is not shown.
 */
#include "game/hud/Boosters.h"

#include "support/GameTest.h"

#include <limits>

using namespace game;
using namespace harness;
using namespace testing;

namespace {

class BoostersTest : public GameTest {
protected:
    BoostersTest() {
        // The stocks are written before the bar is built. The line booster is left at its default,
        // which is locked.
        player().nbBoosterOneColor = 0;
        player().nbBoosterDelOne = 2;
        bar = screen->add<Boosters>([this](BoosterType type) { calls.push_back(nameOf(type)); },
                                    [this] { calls.emplace_back("disarmed"); });
    }

    std::shared_ptr<Boosters> bar;
    std::vector<std::string> calls;
};

TEST_F(BoostersTest, ALockedBoosterShowsOnlyOnceItHasAStock) {
    bar->resetAll();
    // The plus sign is the empty booster and 2 the stocked one. The locked booster adds no text,
    // no button and nothing to the bar's bounds.
    EXPECT_THAT(visibleTexts(), ElementsAre("+", "2"));
    EXPECT_THAT(buttonsNamed("BtnBoosterLine"), IsEmpty());
    EXPECT_EQ(saved("nbBoosterLine"), Player::BOOSTER_LOCKED);
    EXPECT_EQ(bar->bounds(), bar->bgBooster().bounds());

    // Giving a stock is enough to unlock: the button appears in front of the others and the count
    // is saved at once.
    bar->boosterLine().setQuantity(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("1", "+", "2"));
    EXPECT_THAT(buttonsNamed("BtnBoosterLine"), SizeIs(1));
    EXPECT_EQ(saved("nbBoosterLine"), 1);
}

TEST_F(BoostersTest, ArmsInTheFirstSlotAndDisarmsByButtonOrBubble) {
    // Arming moves the booster to the first slot and hides the others. Disarming must bring it
    // back exactly here, as the second round taps the same point.
    const Point home = positionOfButton("BtnBoosterDelOne");
    for (const char* way : {"BtnBoosterDelOne", "BGDescBoosterDelOne"}) {
        calls.clear();
        sounds.clear();
        tap(home);
        EXPECT_EQ(bar->selectedBooster(), &bar->boosterDelOne());
        EXPECT_EQ(bar->boosterDelOne().x, bar->boosterLine().x);
        EXPECT_THAT(visibleTexts(), ElementsAre("2", "Tap any tile to delete it!"));

        tapButton(way);
        EXPECT_EQ(bar->selectedBooster(), nullptr);
        EXPECT_EQ(positionOfButton("BtnBoosterDelOne"), home);
        EXPECT_THAT(visibleTexts(), ElementsAre("+", "2"));
        EXPECT_THAT(calls, ElementsAre("DelOne", "disarmed"));
        EXPECT_THAT(sounds, ElementsAre("sndUIBtnClickSoft", "sndUIBack"));
    }
}

TEST_F(BoostersTest, AnEmptyBoosterSellsPacks) {
    player().totalCoins = 280;
    tapButton("BtnBoosterOneColor");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Combo color", "x1", "x3", "x6"}));
    // The pack of three costs 280, which uses up the coins exactly. Buying fills the stock from 0
    // to 3 but does not arm, so neither callback has run.
    tapButton("280");
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_THAT(visibleTexts(), ElementsAre("3", "2"));
    EXPECT_EQ(saved("nbBoosterOneColor"), 3);
    EXPECT_EQ(saved("totalCoins"), 0);
    EXPECT_THAT(calls, IsEmpty());

    // The burst is no obstacle to arming it at once.
    stepFrames(2);
    EXPECT_EQ(KlnCore::clips.size(), 1);
    tapButton("BtnBoosterOneColor");
    EXPECT_THAT(calls, ElementsAre("OneColor"));
}

TEST_F(BoostersTest, TheShopRefusesWhenCoinsAreShort) {
    // One coin below the cheapest pack. Each refusal must leave the shop open, since the next
    // price is tapped in the same dialog.
    player().totalCoins = 99;
    tapButton("BtnBoosterOneColor");
    for (const char* price : {"100", "280", "500"}) {
        sounds.clear();
        tapButton(price);
        EXPECT_THAT(sounds, ElementsAre("sndUIBack"));
    }
    tapButton("Cancel");
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_EQ(player().totalCoins, 99);
    EXPECT_EQ(player().nbBoosterOneColor, 0);
}

TEST_F(BoostersTest, APackBoughtWhileTheStockGrewStopsAtTheLargestCount) {
    constexpr int MOST = std::numeric_limits<int>::max();
    player().totalCoins = 280;
    tapButton("BtnBoosterOneColor");
    // The stock changes after the shop has opened, so the purchase must add to the present count.
    // MOST - 1 + 3 would overflow an int, and the sum has to stop at MOST. The whole price is
    // still paid.
    bar->boosterOneColor().setQuantity(MOST - 1);
    tapButton("280");
    EXPECT_EQ(saved("nbBoosterOneColor"), MOST);
    EXPECT_EQ(saved("totalCoins"), 0);
}

} // namespace
