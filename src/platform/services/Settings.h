#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The address that stands for the privacy page shipped with the program.
constexpr const char* BUNDLED_PRIVACY_PAGE = "about:privacy";

/// A text that cannot be printed by accident.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string text) : _text(std::move(text)) {}

    /// Only for handing it to the service that it belongs to.
    const std::string& reveal() const { return _text; }

private:
    std::string _text;
};

struct AnalyticsKeys {
    Secret gameKey;
    Secret secretKey;
};

/// What differs between the two kinds of phone.
struct PhoneSettings {
    std::string adAppId;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    AnalyticsKeys analytics;
    /// The game's page in the store, for sharing.
    std::string storeLink;
    /// The game's id in the store, for the review page.
    std::string storeId;
};

/// What a publisher supplies. Nothing is built in, and the game runs with none of it.
struct Settings {
    bool hasAds = true;
    std::string socialAppId;
    std::string privacyAddress = BUNDLED_PRIVACY_PAGE;
    /// The web host of the iOS review page.
    std::string reviewHost;
    PhoneSettings android;
    PhoneSettings ios;
};

/// Reads a JSON file in which every member is optional:
///
///     {"ads": true, "socialAppId": "", "privacyAddress": "", "reviewHost": "",
///      "android": {"adAppId": "", "bannerId": "", "interstitialId": "", "rewardedId": "",
///                  "analyticsGameKey": "", "analyticsSecretKey": "", "storeLink": "", "storeId": ""},
///      "ios": {the same}}
///
/// Throws std::runtime_error with one line that names the file and quotes nothing from it.
Settings loadSettings(const std::filesystem::path& file);

} // namespace platform
