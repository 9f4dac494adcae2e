#pragma once

#include "kiln/meta/KlnRewardedObj.h"
#include "platform/services/AdNetwork.h"

#include <optional>

namespace kiln {

/// Keeps one interstitial and one rewarded video ready, and asks for the next after each showing. A failed load is not
/// retried. A game derives from it to say, in the two hooks, what a video's end brings.
class KlnAds : public Owner {
public:
    explicit KlnAds(const std::string& andAppKey, const std::string& iosAppKey = "");

    // The unit ids, to be set before anything is cached or shown.
    std::string andBannerID;
    std::string iosBannerID;
    std::string andInterstitialID;
    std::string iosInterstitialID;
    std::string andRewardedID;
    std::string iosRewardedID;

    virtual void showBanner();
    virtual void hideBanner();

    virtual void cacheInterstitial();
    /// Does nothing unless one is loaded, both now and after the delay in seconds.
    virtual void showInterstitial(double delay = 0);

    virtual void cacheRewarded();
    /// Without a loaded video it calls nothing back, so ask `isRewardedReady` first.
    virtual void showRewarded(KlnRewardedObj rewardedObj);

    virtual bool isRewardedReady() const { return _rewardedVideoAd && _rewardedVideoAd->isLoaded(); }
    /// From a showing until the ad closes or pays.
    virtual bool isAdLaunched() const { return _isAdLaunched; }
    virtual bool isInterstitialReady() const { return _interstitial && _interstitial->isLoaded(); }

protected:
    virtual void onRewarded(const AdEvent& event);
    /// A video has closed; `isCompleted` says whether that same video had paid.
    virtual void onRewardedCanceled(const AdEvent& event, bool isCompleted);

    /// The video has paid.
    virtual void displayRewardedPopup() {}
    /// The video was closed without having paid.
    virtual void displayRewardedCanceledPopup() {}

    std::shared_ptr<Ad> _adView;
    std::shared_ptr<Ad> _interstitial;
    std::shared_ptr<Ad> _rewardedVideoAd;
    /// The latest request.
    std::optional<KlnRewardedObj> _rewardedObj;

private:
    std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& androidId, const std::string& iosId);
    void onInterstitialEvent(const AdEvent& event);
    void followVideo(Ad& video);

    AdNetworkInfo _network;
    bool _isAdLaunched = false;
};

} // namespace kiln
