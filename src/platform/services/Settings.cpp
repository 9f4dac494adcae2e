/*
 * Turns a JSON settings file into a Settings value. Tables pair each member's name with a pointer
 * to the field it fills, and the pointer's type picks the overload of read() that checks and
 * stores the value. A phone's object is read through a table of its own by the same code. Errors
 * travel as std::runtime_error up to loadSettings(), which puts the file's name in front.
 */
#include "platform/services/Settings.h"

#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/Strings.h"

#include <variant>

namespace platform {
namespace {

struct Member {
    std::string name;
    // Points into the Settings being filled, which must outlive the table.
    std::variant<bool*, std::string*, Secret*, PhoneSettings*> target;
};

// Declared early because it and the read() for a phone call each other.
void readMembers(const Json& object, const std::string& prefix, const std::vector<Member>& members);

void require(bool isRightKind, const std::string& name, const char* kind) {
    // Names the setting and the kind expected, but never the value, which may be a secret.
    if (!isRightKind)
        throw std::runtime_error(name + " must be " + kind);
}

void read(const Json& value, const std::string& name, bool& flag) {
    require(value.is_boolean(), name, "true or false");
    flag = value.get<bool>();
}

void read(const Json& value, const std::string& name, std::string& text) {
    require(value.is_string(), name, "a text");
    text = value.get<std::string>();
}

void read(const Json& value, const std::string& name, Secret& secret) {
    std::string text;
    read(value, name, text);
    secret = Secret(std::move(text));
}

void read(const Json& value, const std::string& name, PhoneSettings& phone) {
    require(value.is_object(), name, "an object");
    // The prefix makes messages exact, as in "ios.storeId must be a text".
    readMembers(value, name + ".",
                {{"adAppId", &phone.adAppId},
                 {"bannerId", &phone.bannerId},
                 {"interstitialId", &phone.interstitialId},
                 {"rewardedId", &phone.rewardedId},
                 {"analyticsGameKey", &phone.analytics.gameKey},
                 {"analyticsSecretKey", &phone.analytics.secretKey},
                 {"storeLink", &phone.storeLink},
                 {"storeId", &phone.storeId}});
}

void readMembers(const Json& object, const std::string& prefix, const std::vector<Member>& members) {
    std::vector<std::string> names;
    std::size_t nbRead = 0;
    for (const Member& member : members) {
        names.push_back(prefix + member.name);
        // An absent member leaves its field at the default.
        if (const auto value = object.find(member.name); value != object.end()) {
            std::visit([&](auto* target) { read(*value, names.back(), *target); }, member.target);
            // Found members are counted to detect unknown ones: an object with "ads" and one
            // stranger has size 2 but only 1 read, and is refused.
            ++nbRead;
        }
    }
    // The stranger is not named: it may be a key pasted in the wrong place.
    if (nbRead < object.size())
        throw std::runtime_error("a setting is none of " + join(names, ", "));
}

Settings parseSettings(std::string_view text) {
    Settings settings;
    readMembers(parseJsonObject(text), "",
                {{"ads", &settings.hasAds},
                 {"socialAppId", &settings.socialAppId},
                 {"privacyAddress", &settings.privacyAddress},
                 {"reviewHost", &settings.reviewHost},
                 {"android", &settings.android},
                 {"ios", &settings.ios}});
    // The default covers a missing address; this covers one given as an empty text.
    if (settings.privacyAddress.empty())
        settings.privacyAddress = BUNDLED_PRIVACY_PAGE;
    return settings;
}

} // namespace

Settings loadSettings(const std::filesystem::path& file) {
    // Read outside the try block, so a failure to read the file is not reported as bad settings.
    const std::string text = readFile(file);
    try {
        return parseSettings(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Bad settings file " + file.string() + ": " + error.what());
    }
}

} // namespace platform
