#pragma once

#include "platform/services/AdNetwork.h"

#include <optional>

namespace platform {

/// Ads for the program itself, drawn on the system layer. They load at once and never fail.
class HouseAds : public AdNetwork {
public:
    /// Turned off, it is a network that the device does not support.
    explicit HouseAds(bool isOn) : _isOn(isOn) {}

    AdNetworkInfo initialise() override;
    void initialisePlatform(const std::string& /*appId*/) override {}
    std::shared_ptr<Ad> makeAd(AdKind kind, const std::string& unitId) override;

    /// The kind of the full-screen ad that is showing, if any.
    static std::optional<AdKind> showing();

private:
    bool _isOn;
};

} // namespace platform
