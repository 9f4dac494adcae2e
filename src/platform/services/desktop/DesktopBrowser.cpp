/*
 * Opens an address for the player: the bundled privacy page in a dialog, web and store addresses
 * through the launcher. Anything refused by the checks, or that the launcher fails to open, ends
 * in an apology.
 */
#include "platform/services/desktop/DesktopBrowser.h"

#include "platform/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/services/Settings.h"
#include "platform/services/views/Dialog.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> SCHEMES = {"https://", "http://", "market://"};

/// Of any script, with the malformed bytes that could hide one.
bool isBlankOrControl(char32_t code) {
    constexpr char32_t MALFORMED = 0xFFFD;
    return code <= U' ' || (code >= 0x7F && code <= 0xA0) || code == 0x1680 || (code >= 0x2000 && code <= 0x200B) ||
           code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000 || code == 0xFEFF ||
           code == MALFORMED;
}

// The desktop's handler would as readily open a local file or start a program.
bool isAllowed(const std::string& address) {
    const std::string lowered = toLower(address);
    const auto leadsToHost = [&lowered](std::string_view scheme) {
        return lowered.starts_with(scheme) && std::isalnum(static_cast<unsigned char>(lowered[scheme.size()]));
    };
    // Only the check is lowered; the launcher gets the address as written.
    return std::ranges::any_of(SCHEMES, leadsToHost) && std::ranges::none_of(decodeUtf8(address), isBlankOrControl);
}

void showPrivacyPage() {
    Dialog& page = Dialog::open(Phrase::PrivacyTitle);
    const std::string_view text = runtime().assets().read(page.look().isFrench() ? "privacy/fr.txt" : "privacy/en.txt");
    page.print(std::string(trim(text))).offer({{Phrase::Ok}});
}

} // namespace

void DesktopBrowser::open(const std::string& address) {
    // Tested first, as "about:privacy" has none of the allowed schemes and would be refused.
    if (address == BUNDLED_PRIVACY_PAGE)
        showPrivacyPage();
    else if (!isAllowed(address) || !_launcher->openAddress(address))
        Dialog::apologise(Phrase::AddressFailed);
}

} // namespace platform
