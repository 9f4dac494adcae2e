/*
 * Checks what a rewarded video pays and in which order: the reward is saved, then announced in a
 * popup, and the requester is called back when OK is tapped. The fixture shows a scripted ad whose
 * end the test decides, and gathers the callbacks in one string. A last test checks which store
 * page the device is sent to for a rating.
 */
#include "game/meta/DorvAds.h"
#include "game/hud/popups/OkPopup.h"
#include "game/meta/RateApp.h"
#include "harness/Survey.h"
#include "platform/core/Json.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

class DorvAdsTest : public GameTest {
protected:
    DorvAdsTest() { ads.announce = showOkPopup; }

    // Caches a video, asks for it and returns the scripted ad, so the caller can play it to the
    // end or close it. Both callbacks append to the outcome, so a double call would show as well.
    harness::ScriptedAd& show(const std::string& type) {
        ads.cacheRewarded();
        ads.showRewarded({owner, type, 3, [this] { outcome += "paid"; }, [this] { outcome += "cancelled"; }});
        return recorders.ads->latest(AdKind::Rewarded);
    }

    DorvAds ads{"android"};
    std::string outcome;
};

TEST_F(DorvAdsTest, ARewardIsSavedThenAnnouncedAndTheRequesterHearsOfItAtOk) {
    player().latestNbLives = 0;
    // Stamped with the present time, so no life falls due by waiting and the one counted below
    // comes from the video.
    player().latestUpdateOnLives = clock.wallMs();
    const struct {
        const char* type;
        const char* message;
        // The profile is kept from case to case: the 10 coins of the fourth case are still there
        // in the fifth.
        int nbCoins, nbLives;
    } cases[] = {
        {DorvAds::ADD_MOVES, "You got +5 moves.\n\nGreat!", 100, 0},
        {DorvAds::ADD_SECONDS, "You got +10 s.\n\nGreat!", 100, 0},
        {DorvAds::ADD_DAILY_CARD, "You can flip another card now!\n\nGreat!", 100, 0},
        {DorvAds::ADD_COINS, "You got 10 coins.\n\nGreat!", 110, 0},
        {DorvAds::ADD_LIFE, "You got 1 life.\n\nGreat!", 110, 1},
    };
    for (const auto& [type, message, nbCoins, nbLives] : cases) {
        outcome.clear();
        show(type).watchToTheEnd();
        const Json saved = recorders.storage->store("Dorv").saved()["player0"];
        EXPECT_EQ(saved["totalCoins"], nbCoins);
        EXPECT_EQ(saved["latestNbLives"], nbLives);
        EXPECT_THAT(harness::visibleTexts(), testing::Contains(message));
        // Already saved and announced, but the requester must not hear of it before the tap.
        EXPECT_EQ(outcome, "");

        tap(harness::reachableButtons().at(0).position);
        EXPECT_EQ(outcome, "paid");
        EXPECT_EQ(screen->nbChildren(), 0);
    }
}

// No row counted the lives down while the video played.
TEST_F(DorvAdsTest, AVideoPaysALifeOnTopOfThoseThatFellDueMeanwhileAndAnnouncesOnlyALifeGiven) {
    // After 30 minutes one life has fallen due and the video adds a second. After 120 minutes six
    // periods have passed, the count is full at 5, and the video has none to give.
    const struct {
        double minutesAgo;
        int nbLives;
        bool isAnnounced;
    } cases[] = {{30, 2, true}, {120, 5, false}};
    for (const auto& [minutesAgo, nbLives, isAnnounced] : cases) {
        player().latestNbLives = 0;
        player().latestUpdateOnLives = clock.wallMs() - minutesAgo * 60'000;
        outcome.clear();
        show(DorvAds::ADD_LIFE).watchToTheEnd();
        EXPECT_EQ(saved("latestNbLives"), nbLives) << minutesAgo;
        const std::vector<std::string> texts = harness::visibleTexts();
        EXPECT_EQ(std::ranges::count(texts, "You got 1 life.\n\nGreat!"), isAnnounced ? 1 : 0) << minutesAgo;
        // Without a popup there is nothing to tap, so the requester must have been paid already.
        if (isAnnounced)
            tap(harness::reachableButtons().at(0).position);
        EXPECT_EQ(outcome, "paid") << minutesAgo;
    }
}

TEST_F(DorvAdsTest, WithoutAnAnnouncementTheRequesterIsPaidAtOnce) {
    // With nobody to announce the reward, there is no OK to wait for.
    ads.announce = nullptr;
    show(DorvAds::ADD_COINS).watchToTheEnd();
    EXPECT_EQ(outcome, "paid");
    EXPECT_EQ(saved("totalCoins"), 110);
}

TEST_F(DorvAdsTest, RewardedCoinsStopAtTheLargestBalance) {
    // Room for 3 of the 10 coins. The balance is read without tapping OK, as the save comes first.
    player().totalCoins = std::numeric_limits<int>::max() - 3;
    show(DorvAds::ADD_COINS).watchToTheEnd();
    EXPECT_EQ(saved("totalCoins"), std::numeric_limits<int>::max());
}

TEST_F(DorvAdsTest, AVideoClosedEarlyGrantsAndShowsNothing) {
    // Closed is sent with no reward before it, which is what makes it a cancellation.
    show(DorvAds::ADD_COINS).send(AdEventType::Closed);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_EQ(player().totalCoins, 100);
    EXPECT_EQ(screen->nbChildren(), 0);
}

using RateAppTest = GameTest;

TEST_F(RateAppTest, TheReviewPageIsThatOfTheDevicesStore) {
    Settings& settings = runtime.services().settings;
    settings.android.storeId = "org.example.game";
    settings.ios.storeId = "42";
    settings.reviewHost = "store.example";
    RateApp::openRatePage();
    // The maker is changed between the two calls, so the store must be chosen anew at each: first
    // the web page with the iOS id, then the Android market link.
    recorders.device->maker = "Some Android phone";
    RateApp::openRatePage();

    EXPECT_THAT(recorders.events->namesOf(harness::EventKind::Url),
                testing::ElementsAre(testing::MatchesRegex("https://store.example/.*&id=42"),
                                     "market://details?id=org.example.game&reviewId=0"));
}

} // namespace
} // namespace game
