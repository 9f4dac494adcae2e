/*
 * Plays the part of an ad network with views that the program draws itself. makeAd hands out a
 * Banner or a FullScreenAd, whose show puts a view on the system layer. Full-screen views call
 * back when they end, and the ad turns that into the events a listener of reported expects.
 */
#include "platform/services/desktop/HouseAds.h"

#include "platform/Runtime.h"
#include "platform/services/views/AdViews.h"

#include <utility>

namespace platform {
namespace {

class HouseAd : public Ad {
public:
    void load() override {
        _isLoaded = true;
        reported.emit({AdEventType::Loaded});
    }

    bool isLoaded() const override { return _isLoaded; }

protected:
    bool _isLoaded = false;
};

class Banner : public HouseAd {
public:
    // The system layer owns the view and the banner merely watches it, so it has to be taken down
    // here.
    ~Banner() override { Banner::hide(); }

    void show() override {
        // Showing twice replaces the strip instead of stacking a second one.
        hide();
        const auto view = std::make_shared<BannerView>();
        // Index 0 puts the strip beneath dialogs and full-screen ads.
        runtime().systemLayer().addChildAt(view, 0);
        _view = view;
    }

    void hide() override {
        if (const auto view = _view.lock())
            view->removeFromParent();
    }

private:
    std::weak_ptr<Node> _view;
};

class FullScreenAd : public HouseAd, public std::enable_shared_from_this<FullScreenAd> {
public:
    explicit FullScreenAd(AdKind kind) : _kind(kind) {}

    void show() override {
        // Showing uses up the load: a second show does nothing until load is called again.
        if (!std::exchange(_isLoaded, false))
            return;
        // The callback holds the ad, so it can still report its end if the caller has let go of
        // it. This needs an ad owned by a shared_ptr, as makeAd provides.
        const auto onEnd = [self = shared_from_this()](bool hasPaid) { self->reportEnd(hasPaid); };
        if (_kind == AdKind::Rewarded)
            runtime().systemLayer().add<RewardedView>(onEnd);
        else
            runtime().systemLayer().add<InterstitialView>(onEnd);
        reported.emit({AdEventType::Opened});
        if (_kind == AdKind::Rewarded)
            reported.emit({AdEventType::VideoStarted});
    }

    void hide() override {}

private:
    void reportEnd(bool hasPaid) {
        // The reward comes before Closed, so a listener that settles up on closing already knows
        // of it.
        if (hasPaid)
            reported.emit({.type = AdEventType::Reward, .rewardAmount = 1, .rewardType = "reward"});
        reported.emit({AdEventType::Closed});
    }

    AdKind _kind;
};

} // namespace

AdNetworkInfo HouseAds::initialise() {
    return {.isSupported = _isOn,
            .isPlatformSupported = _isOn,
            .hasInterstitials = _isOn,
            .hasRewardedVideos = _isOn,
            .version = "house"};
}

std::shared_ptr<Ad> HouseAds::makeAd(AdKind kind, const std::string& /*unitId*/) {
    if (!_isOn)
        return nullptr;
    if (kind == AdKind::Banner)
        return std::make_shared<Banner>();
    return std::make_shared<FullScreenAd>(kind);
}

std::optional<AdKind> HouseAds::showing() {
    std::optional<AdKind> topmost;
    // Later children lie on top, so the last match wins. A banner is no AdPoster and is passed
    // over.
    for (const NodePtr& node : runtime().systemLayer().children())
        if (dynamic_cast<AdPoster*>(node.get()))
            topmost = dynamic_cast<RewardedView*>(node.get()) ? AdKind::Rewarded : AdKind::Interstitial;
    return topmost;
}

} // namespace platform
