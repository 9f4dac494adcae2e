/*
 * Checks the chests, the daily gift and its cards, above all that what they pay reaches the
 * profile together with the mark that it was claimed. Tests set the profile first, since chests
 * and popups take their state from it, then play the claim with timed waits and taps. The recorded
 * history of saves lets them judge the states in between as well as the last one.
 */
#include "game/hud/popups/DailyRewardPopup.h"
#include "game/hud/rewards/BtnChestLevel.h"
#include "game/hud/rewards/BtnChestStar.h"
#include "game/hud/rewards/DailyRewardCard.h"
#include "game/meta/DorvAds.h"
#include "platform/core/JsonText.h"
#include "support/GameTest.h"

#include <limits>
#include <set>

using namespace game;
using namespace harness;
using namespace testing;

namespace {

class RewardsTest : public GameTest {
protected:
    /// Every state of the profile that the device has held.
    std::vector<Json> saves() const {
        std::vector<Json> profiles;
        for (const std::string& text : recorders.storage->store("Dorv").history)
            profiles.push_back(parseJsonObject(text).at("player0"));
        return profiles;
    }

    // The first tap opens the chest and the second claims what came out. The waits let the button
    // appear, the opening play and the claim run to its end, so a change to those timings has to
    // be followed here.
    void openAndClaim() {
        wait(0.5);
        tapButton("BtnMedGold");
        wait(3.7);
        tapButton("BtnMedGold");
        wait(4);
    }

    /// Once the gift's cards are dealt.
    void pickGift(Reward::Type type) {
        // The cards lie face down under buttons of one name, so the node under each position is
        // asked for its type before it is tapped.
        for (const ButtonSighting& sighting : buttonsNamed("BgDailyRewardCardBack"))
            if (const auto* card = dynamic_cast<DailyRewardCard*>(&pointer.targetAt(sighting.position)))
                if (card->itemType() == type)
                    tap(sighting.position);
    }
};

// Ten is the last amount with a plus, eleven the first without.
TEST_F(RewardsTest, CardShowsAPlusUpToTen) {
    screen->add<DailyRewardCard>(Reward{Reward::COINS_MEDIUM, 10});
    screen->add<DailyRewardCard>(Reward{Reward::COINS_MEDIUM, 11});
    EXPECT_THAT(visibleTexts(), ElementsAre("+10", "11"));
}

TEST_F(RewardsTest, CardHidesItsFaceFromTheMiddleOfATurnUntilTheMiddleOfTheNext) {
    const auto card = screen->add<DailyRewardCard>(Reward::of(Reward::COINS_SMALL));
    // The callback starts the second turn as soon as the first has ended.
    card->flipSelf(0.5, [](DailyRewardCard& turned) { turned.flipSelf(); });
    // The waits add up to 0.9, 1.1, 1.9 and 2.1 s, which puts the two middles close to 1 s and 2
    // s, with a check just before and just after each.
    for (const auto& [seconds, isFaceShown] : {std::pair{0.9, true}, {0.2, false}, {0.8, false}, {0.2, true}}) {
        wait(seconds);
        EXPECT_EQ(visibleTexts().empty(), !isFaceShown);
        EXPECT_EQ(card->getCardBackBitmap().parent()->isVisible, !isFaceShown);
    }
}

TEST_F(RewardsTest, NoSaveHoldsAChestsRewardsWithoutItsClaim) {
    player().nbBoosterLine = player().nbBoosterDelOne = 0;
    player().lastUnlockedLevel = 9;
    const auto levelChest = screen->add<BtnChestLevel>(ChestActions{});
    openAndClaim();
    discard(*levelChest);
    // One more than the chest costs, so that a claimed star chest leaves exactly 1, a value the
    // loop below can recognise.
    player().currentNbStars = 21;
    screen->add<BtnChestStar>(ChestActions{});
    openAndClaim();

    // Indexed by the number of claims a save holds. The first entry is the opening balance of 100;
    // the others are filled by the first save with that many claims.
    std::array<std::optional<int>, 3> coinsByNbClaims = {100};
    for (const Json& profile : saves()) {
        // Each claim leaves its own mark: level 10 as the latest claimed, or 21 - 20 = 1 star.
        const int nbClaims = (profile.at("latestClaimedChestLevel") == 10) + (profile.at("currentNbStars") == 1);
        EXPECT_EQ(profile.at("nbBoosterLine"), nbClaims);
        EXPECT_EQ(profile.at("nbBoosterDelOne"), nbClaims);
        const int coins = profile.at("totalCoins");
        // An entry not yet known accepts the coins found. From then on a save with as many claims
        // must hold the same balance, so coins saved ahead of their claim, or after it, fail here.
        EXPECT_EQ(coins, coinsByNbClaims.at(nbClaims).value_or(coins));
        coinsByNbClaims.at(nbClaims) = coins;
    }
    // The first chest therefore pays between 5 and 9 coins.
    EXPECT_THAT(coinsByNbClaims[1], Optional(AllOf(Ge(105), Le(109))));
    EXPECT_THAT(coinsByNbClaims[2], Optional(Gt(coinsByNbClaims[1])));
}

TEST_F(RewardsTest, NoSaveHoldsAGiftWithoutItsTime) {
    Registry::dorvAds = std::make_shared<DorvAds>("");
    for (const BoosterType type : BOOSTER_TYPES) {
        // Starting from zero, a count of 1 can only come from the gift.
        player().nbBooster(type) = 0;
        player().hasSeenTutoBooster(type) = true;
    }
    screen->add<DailyRewardPopup>();
    wait(7.1);
    pickGift(Reward::BOOSTER_LINE);
    wait(2);

    // Booster and time stamp must turn up in the same save: one without the other would let a gift
    // be lost or taken twice.
    for (const Json& profile : saves())
        EXPECT_EQ(profile.at("nbBoosterLine") == 1, profile.at("latestUpdateOnDailyReward") != 0);
    EXPECT_EQ(saved("nbBoosterLine"), 1);
}

TEST_F(RewardsTest, ChestsAndGiftsStopAtTheLargestCounts) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Registry::dorvAds = std::make_shared<DorvAds>("");
    // Only 3 coins fit below the largest int, fewer than a chest pays, and the boosters have no
    // room at all, so a plain addition would overflow.
    player().totalCoins = MOST - 3;
    for (const BoosterType type : BOOSTER_TYPES) {
        player().nbBooster(type) = MOST;
        player().hasSeenTutoBooster(type) = true;
    }
    player().lastUnlockedLevel = 9;
    const auto chest = screen->add<BtnChestLevel>(ChestActions{});
    openAndClaim();
    discard(*chest);
    for (const char* field : {"totalCoins", "nbBoosterLine", "nbBoosterOneColor", "nbBoosterDelOne"})
        EXPECT_EQ(saved(field), MOST) << field;

    const auto popup = screen->add<DailyRewardPopup>();
    wait(7.1);
    pickGift(Reward::COINS_BIG);
    std::set<std::string> counts;
    // The text is sampled after every frame, and the set keeps one entry only if the counter never
    // showed another number on the way.
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
        runtime.step();
        counts.insert(popup->totalCoins->txtTotalCoins().text());
    }
    EXPECT_THAT(counts, ElementsAre("2,147,483,647"));
    EXPECT_EQ(saved("totalCoins"), MOST);
}

TEST_F(RewardsTest, StarChestGetsOneButtonHalfASecondAfterItsTwentiethStar) {
    player().currentNbStars = 22;
    // The profile already has 22 stars, but 3 are still to be shown arriving, so the chest starts
    // at 22 - 3 = 19.
    const auto chest = screen->add<BtnChestStar>(ChestActions{}, 3);
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("Stars", "19/20"));

    chest->addStarFeedback();
    wait(0.4);
    // This star lands 0.4 s after the twentieth, before the button is due. The count stays at
    // 20/20, and one button must come, not two.
    chest->addStarFeedback();
    EXPECT_THAT(visibleTexts(), ElementsAre("Stars", "20/20"));
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("20/20", "Tap\nto open!"));

    tapButton("BtnMedGold");
    // A star that arrives while the chest opens must not bring the texts back.
    chest->addStarFeedback();
    wait(1);
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(RewardsTest, LevelChestIsReadyForEveryTenthLevelNotYetClaimed) {
    struct Case {
        int levelNumber;
        int claimedLevel;
        std::string text;
    };
    for (const auto& [levelNumber, claimedLevel, text] : std::vector<Case>{{1, 0, "level 10"},
                                                                           {9, 0, "level 10"},
                                                                           {10, 0, "Tap\nto open!"},
                                                                           {10, 10, "level 20"},
                                                                           {19, 10, "level 20"},
                                                                           {25, 10, "Tap\nto open!"},
                                                                           {25, 20, "level 30"},
                                                                           {99, 90, "level 100"},
                                                                           {100, 90, "Tap\nto open!"}}) {
        // The profile counts levels from zero, so level 10 is stored as 9.
        player().lastUnlockedLevel = levelNumber - 1;
        player().latestClaimedChestLevel = claimedLevel;
        const auto chest = screen->add<BtnChestLevel>(ChestActions{});
        // At level 25 with chest 10 claimed, chest 20 is still owed and can be opened; with 20
        // claimed the next goal is 30.
        EXPECT_EQ(visibleTexts().back(), text) << levelNumber << ", " << claimedLevel;
        discard(*chest);
    }
}

TEST_F(RewardsTest, LevelChestPromisesNoLevelPastTheLast) {
    // The numbers below hold only for a game of 100 levels, so the test stops here otherwise.
    ASSERT_EQ(Registry::nbLevels + 1, 100);
    player().lastUnlockedLevel = 99;
    player().latestClaimedChestLevel = 90;
    const auto chest = screen->add<BtnChestLevel>(ChestActions{});
    openAndClaim();
    EXPECT_THAT(visibleTexts(), IsEmpty());
    discard(*chest);

    // A chest built afresh must stay empty too: with level 100 claimed, the next goal would be
    // 110.
    screen->add<BtnChestLevel>(ChestActions{});
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_EQ(buttonsNamed("BtnMedGold").size(), 0);
}

} // namespace
