#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

enum class AdKind {
    /// As wide as the screen, at its bottom.
    Banner,
    Interstitial,
    Rewarded,
};

enum class AdEventType { Loaded, Error, Opened, VideoStarted, Reward, Closed, LeftApplication };

struct AdEvent {
    AdEventType type;
    int errorCode = 0;
    int rewardAmount = 0;
    std::string rewardType;
};

/// One place for ads. A full-screen ad is used up by showing it, and must be loaded again. The network keeps it alive
/// until its last event, and promises no order between a reward and a close.
class Ad {
public:
    virtual ~Ad() = default;

    Signal<const AdEvent&> reported;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    /// Only banners can be hidden.
    virtual void hide() = 0;
};

struct AdNetworkInfo {
    bool isSupported = false;
    /// Whether the source of the ads is available to the network on this device.
    bool isPlatformSupported = false;
    bool hasInterstitials = false;
    bool hasRewardedVideos = false;
    bool isAndroid = false;
    std::string version;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Comes first, and tells what the device can do.
    virtual AdNetworkInfo initialise() = 0;
    virtual void initialisePlatform(const std::string& appId) = 0;
    /// Null when it cannot be made.
    virtual std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId) = 0;
};

} // namespace platform
