/*
 * Runs the ad logic against a scripted network to which the tests send ad events by hand. Ads
 * caches an interstitial and a rewarded video when built, so a test sets up the network first and
 * builds Ads after. The outcome of a video is read from the hooks, while the network keeps the ads
 * it made and how often each was loaded and shown.
 */
#include "kiln/meta/KlnAds.h"
#include "platform/services/desktop/HouseAds.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

using namespace kiln;
using namespace testing;
using enum AdEventType;

namespace {

/// Notes its hooks as "paid" and "canceled".
struct Ads : KlnAds {
    std::vector<std::string> hooks;

    Ads() : KlnAds("android app", "ios app") {
        // The ids have to be set before the two cache calls, which create their ads from them.
        andBannerID = andInterstitialID = andRewardedID = "android unit";
        iosBannerID = iosInterstitialID = iosRewardedID = "ios unit";
        cacheInterstitial();
        cacheRewarded();
    }

    void showVideo() { showRewarded({*this, "addLife", 1, nullptr}); }
    void displayRewardedPopup() override { hooks.emplace_back("paid"); }
    void displayRewardedCanceledPopup() override { hooks.emplace_back("canceled"); }
};

class KlnAdsTest : public RuntimeTest {
protected:
    harness::ScriptedAdNetwork& network = *recorders.ads;
};

TEST_F(KlnAdsTest, UsesTheIdsOfTheDevice) {
    for (const std::string phone : {"android", "ios"}) {
        network.info.isAndroid = phone == "android";
        network.made.clear();
        Ads().showBanner();
        EXPECT_EQ(network.appIds.back(), phone + " app");
        EXPECT_THAT(network.made,
                    AllOf(SizeIs(3), Each(Pointee(Field(&harness::ScriptedAd::unitId, phone + " unit")))));
    }
}

TEST_F(KlnAdsTest, DoesNothingWithoutAds) {
    // Taken by value, so that each empty pair of braces builds new Ads under the network settings
    // of that moment.
    const auto expectNothing = [this](Ads ads) {
        ads.showBanner();
        ads.hideBanner();
        ads.showInterstitial();
        ads.showVideo();
        EXPECT_FALSE(ads.isInterstitialReady() || ads.isRewardedReady() || ads.isAdLaunched());
        EXPECT_THAT(ads.hooks, IsEmpty());
        EXPECT_THAT(network.made, IsEmpty());
    };
    network.canMakeAds = false;
    expectNothing({});
    network.canMakeAds = true;
    network.info.isSupported = false;
    expectNothing({});
    runtime.services().ads = std::make_shared<HouseAds>(false);
    expectNothing({});
}

TEST_F(KlnAdsTest, AnUnsupportedPlatformIsNotInitialisedButStillAsked) {
    network.info.isPlatformSupported = false;
    EXPECT_TRUE(Ads().isRewardedReady());
    // No app id was handed over, yet the rewarded video above answered as ready.
    EXPECT_THAT(network.appIds, IsEmpty());
}

TEST_F(KlnAdsTest, TheBannerIsLoadedOnce) {
    Ads ads;
    ads.showBanner();
    ads.hideBanner();
    const auto& banner = network.latest(AdKind::Banner);
    EXPECT_FALSE(banner.isShowing);
    ads.showBanner();
    EXPECT_TRUE(banner.isShowing);
    EXPECT_EQ(banner.nbLoads, 1);
}

TEST_F(KlnAdsTest, AnInterstitialShowsAfterItsDelayIfStillLoadedAndReloadsOnClosing) {
    Ads ads;
    auto& interstitial = network.latest(AdKind::Interstitial);
    ads.showInterstitial(0.4);
    // At 60 frames a second 0.4 seconds are 24 frames.
    stepFrames(23);
    EXPECT_FALSE(ads.isAdLaunched());
    stepFrames(1);
    EXPECT_TRUE(ads.isAdLaunched() && interstitial.isShowing);
    interstitial.send(Closed);
    EXPECT_FALSE(ads.isAdLaunched());
    EXPECT_TRUE(ads.isInterstitialReady());

    ads.showInterstitial(0.4);
    // The ad fails during the delay, so it is not shown when the delay ends. The two loads counted
    // below are the first one and the one after closing.
    interstitial.send(Error);
    wait(1);
    EXPECT_EQ(interstitial.nbShows, 1);
    EXPECT_EQ(interstitial.nbLoads, 2) << "a failure is not retried";
}

TEST_F(KlnAdsTest, HowOneVideoEndsNeverSwallowsTheCancelOfTheNext) {
    // A reward pays at once, and a close cancels only if no reward came before it; a reward that
    // follows the close still pays.
    const std::pair<std::vector<AdEventType>, std::vector<std::string>> cases[] = {
        {{Opened, VideoStarted, Reward, Closed}, {"paid"}},
        {{Closed}, {"canceled"}},
        {{Closed, Reward}, {"canceled", "paid"}},
        {{Reward}, {"paid"}},
    };
    for (const auto& [events, hooks] : cases) {
        Ads ads;
        auto& video = network.latest(AdKind::Rewarded);
        ads.showVideo();
        EXPECT_TRUE(ads.isAdLaunched());
        for (const AdEventType event : events)
            video.send(event);
        EXPECT_EQ(std::exchange(ads.hooks, {}), hooks);
        EXPECT_FALSE(ads.isAdLaunched());

        // The second video is only closed. A reward remembered from the first would swallow its
        // cancel.
        ASSERT_TRUE(ads.isRewardedReady());
        ads.showVideo();
        network.latest(AdKind::Rewarded).send(Closed);
        EXPECT_THAT(ads.hooks, ElementsAre("canceled"));
        EXPECT_FALSE(ads.isAdLaunched());
    }
}

TEST_F(KlnAdsTest, AVideoStillLoadingIsNotShown) {
    network.loadsAtOnce = false;
    Ads ads;
    ads.showVideo();
    network.latest(AdKind::Rewarded).send(Loaded);
    EXPECT_EQ(network.latest(AdKind::Rewarded).nbShows, 0);
    EXPECT_FALSE(ads.isAdLaunched());
    EXPECT_THAT(ads.hooks, IsEmpty());
}

TEST_F(KlnAdsTest, AHouseVideoPaysOnceThoughReplacedWhileShowing) {
    runtime.services().ads = std::make_shared<HouseAds>(true);
    Ads ads;
    ads.showVideo();
    // Replaces the ad while it plays; the reward must neither be lost nor be paid twice.
    ads.cacheRewarded();
    wait(6);
    EXPECT_THAT(ads.hooks, ElementsAre("paid"));
}

TEST_F(KlnAdsTest, ARequestFallsSilentWithItsRequester) {
    int nbCalls = 0;
    const KlnRewardedObj request(owner, "addLife", 1, [&nbCalls] { ++nbCalls; });
    EXPECT_FALSE(request.rewardedCanceledCB);
    request.rewardedCB();
    owner.cancelCallbacks();
    // cancelCallbacks has silenced the wrapped callback, so this call does nothing and the count
    // stays at 1.
    request.rewardedCB();
    EXPECT_EQ(nbCalls, 1);
}

} // namespace
