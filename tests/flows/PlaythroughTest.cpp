#include "bot/Decks.h"
#include "bot/Strategy.h"
#include "game/Locale.h"
#include "game/meta/DorvAds.h"
#include "harness/Pupil.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;

namespace {

constexpr int LEVELS_BETWEEN_RESTARTS = 13;
constexpr int MAX_ATTEMPTS = 30;
constexpr double SLIDE_SECONDS = 0.6;

/// A player who does everything with the pointer, and lets the bot pick the moves.
class PlaythroughTest : public FlowTest {
protected:
    static bool canTap(const std::string& labelOrArt) { return !buttons(labelOrArt).empty(); }

    void press(const std::string& labelOrArt, std::size_t index = 0) {
        waitUntil([&] { return canTap(labelOrArt); });
        tapButton(labelOrArt, index);
        wait(SLIDE_SECONDS);
    }

    /// From its briefing to its result.
    void attemptLevel() {
        waitForScreen("LevelScreen");
        followOverlay(*app);
        changeDeck();
        press("OK");
        followOverlay(*app);
        while (screenName() == "LevelScreen") {
            if (canTap("Give up"))
                press("Give up");
            else if (play().gameMap().acceptsInput())
                playMove(bot::chooseMove(level()).value());
            wait(0.5);
        }
        waitForScreen("ResultLevelScreen");
    }

    void changeDeck() {
        const DeckSlots wanted = bot::chooseDeck(level().missionVO(), player().selectedCombo);
        for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
            if (player().selectedCombo[slot] == wanted[slot])
                continue;
            press("Change");
            press("BtnSquareBlueHelp", nbSpareCombosBefore(wanted[slot]));
            press("Equip");
            press("BtnSquareBlue", slot);
            press("Validate");
            ++nbDeckChanges;
        }
        ASSERT_EQ(player().selectedCombo, wanted);
    }

    static std::size_t nbSpareCombosBefore(int combo) {
        std::size_t count = 0;
        for (int earlier = 0; earlier < combo; ++earlier)
            count += player().hasCombo.at(earlier) && std::ranges::count(player().selectedCombo, earlier) == 0;
        return count;
    }

    void returnToTheMap() {
        tapButton(canTap("Next!") ? "Next!" : "BtnWorld");
        waitForScreen("WorldScreen");
        if (Registry::dorvAds->isAdLaunched())
            tap({240, 400});
        if (canTap("OK"))
            press("OK");
        // For the stars to land.
        wait(2);
        while (canTap(Locale::text(TAP_TO_OPEN))) {
            press(Locale::text(TAP_TO_OPEN));
            press(Locale::text(CLAIM_REWARDS));
            wait(2);
            ++nbChests;
        }
        waitUntil([] { return player().latestNbLives > 0; }, Registry::LIFE_TIME * 60 + 1);
    }

    int nbDeckChanges = 0;
    int nbChests = 0;
};

TEST_F(PlaythroughTest, ANewPlayerReachesTheEndOfTheCampaign) {
    launch();
    walkThroughLessons();
    int nbAttempts = 0;
    for (attemptLevel(); player().levelState(Registry::nbLevels) < 1; attemptLevel()) {
        const int iLevel = player().lastUnlockedLevel;
        const bool isWon = iLevel > player().lastPlayedLevel;
        nbAttempts = isWon ? 0 : nbAttempts + 1;
        ASSERT_LT(nbAttempts, MAX_ATTEMPTS) << levelTitle(iLevel);

        returnToTheMap();
        if (isWon && iLevel % LEVELS_BETWEEN_RESTARTS == 0)
            launch({.seed = static_cast<std::uint64_t>(iLevel)});
        tapButton(levelTitle(iLevel));
    }

    EXPECT_THAT(visibleTexts(), Contains("Level 100, Mission completed!"));
    EXPECT_THAT(buttons("Next!"), IsEmpty());
    EXPECT_THAT(std::vector(player().hasCombo.begin(), player().hasCombo.begin() + NB_COMBOS), Each(true));
    for (const BoosterType type : BOOSTER_TYPES)
        EXPECT_TRUE(player().hasSeenTutoBooster(type));
    EXPECT_GT(nbDeckChanges, 0);
    EXPECT_EQ(player().latestClaimedChestLevel, 100);
    EXPECT_GT(nbChests, 15);
}

} // namespace
