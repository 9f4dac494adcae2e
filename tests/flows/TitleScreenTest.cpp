/*
 * Checks where the title screen's buttons lead and how its gift announces itself. The first test
 * restarts before each button, so introductions already seen are known from the save alone. The
 * second moves the clock instead of waiting, and looks for the badge among the nodes of the
 * current screen.
 */
#include "platform/core/Json.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using harness::screenName;
using harness::visibleTexts;
using testing::ElementsAre;

class TitleScreenTest : public FlowTest {
protected:
    static bool hasBadge() {
        bool isFound = false;
        // The walk visits the whole tree, so a match is kept with || and later nodes cannot clear
        // it. Nodes that are not pictures cast to null.
        forEachNode(*KlnCore::currentScreen, [&isFound](Node& node) {
            const auto* picture = dynamic_cast<const Picture*>(&node);
            isFound = isFound || (picture && picture->bitmap->caption.symbol == "IconNew");
        });
        return isFound;
    }
};

TEST_F(TitleScreenTest, EachButtonLeadsOnAndAnIntroductionComesOnlyOnce) {
    start();
    open("TitleScreen");
    EXPECT_TRUE(buttons("BtnMoves").empty() && buttons("BtnChrono").empty());
    pressBack();
    // The back key has nowhere to go from here.
    EXPECT_EQ(screenName(), "TitleScreen");

    app->set("hasHitChronoGameModes", true);
    // The order matters: BtnChrono and BtnCombo come twice, first to meet the introduction, then
    // to skip it.
    for (const auto& [button, screen] : {std::pair{"BtnMoves", "GameScreen"},
                                         {"BtnChrono", "TutoTimeScreen"},
                                         {"BtnChrono", "GameScreen"},
                                         {"BtnDraw", "WorldScreen"},
                                         {"BtnCombo", "TutoMarketScreen"},
                                         {"BtnCombo", "ComboScreen"},
                                         {"BtnReward", "DailyRewardScreen"},
                                         {"BtnOptions", "OptionsScreen"}}) {
        start();
        open("TitleScreen");
        tapButton(button);
        EXPECT_EQ(screenName(), screen);
    }
}

TEST_F(TitleScreenTest, TheGiftCountsDownToItsBadge) {
    start();
    player().latestUpdateOnDailyReward = app->clock().wallMs();
    open("TitleScreen");
    EXPECT_TRUE(hasBadge()) << "a gift that was never taken";

    player().hasRetrievedDailyReward = true;
    // Taken 23 hours less 30 seconds ago: of the 24 hours, 1 hour and 30 seconds remain, shown as
    // "1h00".
    player().latestUpdateOnDailyReward = app->clock().wallMs() - (23 * 3600 - 30) * 1000;
    open("TitleScreen");
    EXPECT_THAT(visibleTexts(), ElementsAre("GRELLAPOP!", "1h00"));
    EXPECT_FALSE(hasBadge());

    // An hour's shift leaves 30 seconds, which the wait of 31 passes with the screen still open.
    app->clock().shiftWallClock(3600'000);
    wait(31);
    EXPECT_THAT(visibleTexts(), ElementsAre("GRELLAPOP!"));
    EXPECT_TRUE(hasBadge());
}

} // namespace
} // namespace game
