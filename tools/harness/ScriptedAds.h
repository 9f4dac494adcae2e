#pragma once

#include "platform/services/AdNetwork.h"

namespace harness {

/// An ad that draws nothing and reports only what the test tells it to, in any order.
class ScriptedAd : public platform::Ad {
public:
    ScriptedAd(platform::AdKind kind, std::string unitId, bool loadsAtOnce)
        : kind(kind), unitId(std::move(unitId)), loadsAtOnce(loadsAtOnce) {}

    const platform::AdKind kind;
    const std::string unitId;
    /// Otherwise a load lasts until the test sends Loaded or Error.
    bool loadsAtOnce;
    int nbLoads = 0;
    int nbShows = 0;
    bool isShowing = false;

    void load() override;
    bool isLoaded() const override { return _isLoaded; }
    void show() override;
    void hide() override { isShowing = false; }

    void send(const platform::AdEvent& event);
    void send(platform::AdEventType type) { send(platform::AdEvent{type}); }
    /// The reward, then the close.
    void watchToTheEnd();

private:
    bool _isLoaded = false;
};

class ScriptedAdNetwork : public platform::AdNetwork {
public:
    platform::AdNetworkInfo info{.isSupported = true,
                                 .isPlatformSupported = true,
                                 .hasInterstitials = true,
                                 .hasRewardedVideos = true,
                                 .version = "scripted"};
    bool canMakeAds = true;
    /// For the ads made from now on.
    bool loadsAtOnce = true;

    /// One for each initialisation of the platform.
    std::vector<std::string> appIds;
    /// Every ad made, oldest first.
    std::vector<std::shared_ptr<ScriptedAd>> made;

    platform::AdNetworkInfo initialise() override { return info; }
    void initialisePlatform(const std::string& appId) override { appIds.push_back(appId); }
    std::shared_ptr<platform::Ad> makeAd(platform::AdKind kind, const std::string& unitId) override;

    /// Throws std::logic_error when none of the kind has been made.
    ScriptedAd& latest(platform::AdKind kind) const;
};

} // namespace harness
