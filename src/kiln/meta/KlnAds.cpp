/*
 * Creates ads on demand through the network and reacts to the events they report. Banner and
 * interstitial objects are kept and reused, while each rewarded video is a new object with its own
 * handler. A rewarded video's payment, or its closing without one, clears the launched flag and
 * requests the next video before the popup hook runs.
 */
#include "kiln/meta/KlnAds.h"

#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <array>

namespace kiln {
namespace {

AdNetwork& adNetwork() {
    return *runtime().services().ads;
}

void logEvent(AdKind kind, const AdEvent& event) {
    // Both lists must follow the order of their enums, as the enum values serve as indices; `at`
    // throws on a value beyond the end.
    constexpr std::array KINDS = {"adview", "interstitial", "rewarded"};
    constexpr std::array TYPES = {"loaded", "error", "opened", "video started", "reward", "closed", "left application"};
    const std::string code = event.type == AdEventType::Error ? ": " + std::to_string(event.errorCode) : "";
    log::debug(KINDS.at(static_cast<std::size_t>(kind)), ": ", TYPES.at(static_cast<std::size_t>(event.type)), code);
}

} // namespace

KlnAds::KlnAds(const std::string& andAppKey, const std::string& iosAppKey) : _network(adNetwork().initialise()) {
    log::debug(std::boolalpha, "ads: supported: ", _network.isSupported,
               ", platform supported: ", _network.isPlatformSupported, ", version: ", _network.version);
    if (_network.isSupported && _network.isPlatformSupported)
        adNetwork().initialisePlatform(_network.isAndroid ? andAppKey : iosAppKey);
}

void KlnAds::showBanner() {
    // If no ad could be made, `_adView` stays null and the next call tries again.
    if (!_adView && _network.isSupported) {
        _adView = makeAd(AdKind::Banner, andBannerID, iosBannerID);
        if (_adView)
            _adView->load();
    }
    if (_adView)
        _adView->show();
}

void KlnAds::hideBanner() {
    if (_adView)
        _adView->hide();
}

void KlnAds::cacheInterstitial() {
    log::debug("cache interstitial");
    if (!_interstitial && _network.isSupported && _network.hasInterstitials) {
        _interstitial = makeAd(AdKind::Interstitial, andInterstitialID, iosInterstitialID);
        // Connected once, at creation, because this same object is loaded again after each
        // closing.
        if (_interstitial)
            _interstitial->reported.connect(*this, [this](const AdEvent& event) { onInterstitialEvent(event); });
    }
    if (_interstitial)
        _interstitial->load();
}

void KlnAds::showInterstitial(double delay) {
    if (!isInterstitialReady())
        return;
    if (delay > 0) {
        // The inner call has no delay, so it checks again that an ad is loaded and shows it at
        // once.
        delayedCall(*this, delay, [this] { showInterstitial(); });
        return;
    }
    _isAdLaunched = true;
    _interstitial->show();
}

void KlnAds::cacheRewarded() {
    log::debug("cacheRewarded");
    if (!_network.isSupported || !_network.hasRewardedVideos) {
        log::debug("Rewarded Video Ads NOT SUPPORTED");
        return;
    }
    _rewardedVideoAd = makeAd(AdKind::Rewarded, andRewardedID, iosRewardedID);
    if (!_rewardedVideoAd) {
        log::debug("ERROR creating rewarded video ad");
        return;
    }
    followVideo(*_rewardedVideoAd);
    _rewardedVideoAd->load();
}

void KlnAds::showRewarded(KlnRewardedObj rewardedObj) {
    // Stored before the check, so it replaces the former request even when no video is ready.
    _rewardedObj = std::move(rewardedObj);
    if (!isRewardedReady()) {
        log::debug("Not loaded");
        return;
    }
    _isAdLaunched = true;
    _rewardedVideoAd->show();
}

// Runs at payment, not at closing. When the same video closes later, `onRewardedCanceled` gets
// `isCompleted` set.
void KlnAds::onRewarded(const AdEvent& event) {
    log::debug("rewarded: pays ", event.rewardAmount, " ", event.rewardType);
    _isAdLaunched = false;
    cacheRewarded();
    displayRewardedPopup();
}

void KlnAds::onRewardedCanceled(const AdEvent& /*event*/, bool isCompleted) {
    log::debug("******* rewarded is canceled by user");
    log::debug(isCompleted ? "...but video has been seen" : "...and video not completed");
    // `onRewarded` has already cleared the flag and requested the next video; a second request
    // would replace the one being loaded.
    if (isCompleted)
        return;
    _isAdLaunched = false;
    cacheRewarded();
    displayRewardedCanceledPopup();
}

std::shared_ptr<Ad> KlnAds::makeAd(AdKind kind, const std::string& androidId, const std::string& iosId) {
    auto ad = adNetwork().makeAd(kind, _network.isAndroid ? androidId : iosId);
    if (ad)
        ad->reported.connect(*this, [kind](const AdEvent& event) { logEvent(kind, event); });
    return ad;
}

void KlnAds::onInterstitialEvent(const AdEvent& event) {
    if (event.type != AdEventType::Closed)
        return;
    _isAdLaunched = false;
    cacheInterstitial();
}

void KlnAds::followVideo(Ad& video) {
    // Each video has a mark of its own, so that a reward that comes late is never credited to the next one.
    video.reported.connect(*this, [this, isCompleted = false](const AdEvent& event) mutable {
        // The flag belongs to this connection and keeps its value between events: Reward followed
        // by Closed passes true, Closed alone passes false.
        if (event.type == AdEventType::Reward) {
            isCompleted = true;
            onRewarded(event);
        } else if (event.type == AdEventType::Closed) {
            onRewardedCanceled(event, isCompleted);
        }
    });
}

} // namespace kiln
