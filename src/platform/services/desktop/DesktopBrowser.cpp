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

// The desktop's handler would as readily open a local file or start a program.
bool isAllowed(const std::string& address) {
    const std::string lowered = toLower(address);
    const auto leadsToHost = [&lowered](std::string_view scheme) {
        return lowered.starts_with(scheme) && std::isalnum(static_cast<unsigned char>(lowered[scheme.size()]));
    };
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return std::ranges::any_of(SCHEMES, leadsToHost) && std::ranges::none_of(address, isBlankOrControl);
}

void showPrivacyPage() {
    Dialog& page = Dialog::open(Phrase::PrivacyTitle);
    const std::string_view text = runtime().assets().read(page.look().isFrench() ? "privacy/fr.txt" : "privacy/en.txt");
    page.print(std::string(trim(text))).offer({{Phrase::Ok}});
}

} // namespace

void DesktopBrowser::open(const std::string& address) {
    if (address == BUNDLED_PRIVACY_PAGE)
        showPrivacyPage();
    else if (!isAllowed(address) || !_launcher->openAddress(address))
        Dialog::apologise(Phrase::AddressFailed);
}

} // namespace platform
