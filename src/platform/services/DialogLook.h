#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

/// What the platform's own dialogs have to say.
enum class Phrase {
    Ok,
    AdBadge,
    AdHeadline,
    AdSlogan,
    AdTapToContinue,
    AdRewardHeadline,
    AdRewardHint,
    PermissionTitle,
    PermissionQuestion,
    PermissionAllow,
    PermissionDeny,
    ShareTitle,
    SharePictureSaved,
    ShareLinkCopied,
    ShareFailed,
    FailureTitle,
    AddressFailed,
    PrivacyTitle,
};

/// How ads, prompts and notices speak and look, so that they can follow the program's language and art.
struct DialogLook {
    /// French when it contains "fr", otherwise English.
    std::string languageCode;
    /// Empty for the device's font.
    std::string fontName;
    /// Heads the house ads and signs the notifications.
    std::string programName;
    /// Small pictures of the art library that decorate the house ads. Plain squares stand in for missing ones.
    std::vector<std::string> adSymbols;
    /// Replaces the built-in wording.
    std::map<Phrase, std::string> wording;

    bool isFrench() const;
    std::string text(Phrase phrase) const;
};

} // namespace platform
