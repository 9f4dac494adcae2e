/*
 * Puts together the set of services that the program uses on a desktop. Device and clipboard calls
 * go to SDL, while analytics and social events become debug log lines. One launcher is shared by
 * the notifier and the browser, and one storage serves both the program and the notifier's stored
 * answer.
 */
#include "platform/services/desktop/DesktopServices.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/services/desktop/DesktopBrowser.h"
#include "platform/services/desktop/DesktopNotifier.h"
#include "platform/services/desktop/DesktopShareSheet.h"
#include "platform/services/desktop/HouseAds.h"
#include "platform/store/FileStorage.h"

#include <SDL.h>

namespace platform {
namespace {

class DesktopDevice : public Device {
public:
    void initialiseExtensions() override {}

    std::string languageCode() const override {
        // SDL allocates the list and leaves it to the caller to free, hence the handle. The most
        // preferred locale comes first, and an entry without a language ends the list, so both the
        // list and its first entry are checked.
        const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
        return locales && locales->language ? locales->language : "";
    }

    std::string manufacturer() const override { return SDL_GetPlatform(); }
    void setKeepAwake(bool keepsAwake) override { keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    /// A desktop never suspends a program.
    void setRunsInBackground(bool /*runsInBackground*/) override {}
};

class DesktopClipboard : public Clipboard {
public:
    bool setText(const std::string& text) override {
        // SDL's clipboard belongs to its video subsystem, so without that the answer is false. SDL
        // reports success as 0.
        return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
    }
};

class DebugAnalytics : public Analytics {
public:
    void start(const AnalyticsSetup& setup) override {
        log::debug("analytics: started with the currencies ", join(setup.currencies, ", "), " and the items ",
                   join(setup.itemTypes, ", "));
    }

    void startProgression(const std::string& progression) override {
        log::debug("analytics: progression started: ", progression);
    }
};

class DebugSocial : public Social {
public:
    bool isSupported() const override { return true; }
    bool supportsAppEvents() const override { return true; }
    void initialise(const std::string& /*appId*/) override { log::debug("social: initialised"); }
    std::string userId() const override { return ""; }

    void logEvent(const SocialEvent& event) override {
        std::string line = event.name;
        // An event "level" with the parameter "number" set to "3" is logged as "social: level
        // number=3".
        for (const auto& [key, value] : event.parameters)
            line.append(" ").append(key).append("=").append(value);
        log::debug("social: ", line);
    }
};

} // namespace

Services makeDesktopServices(const DataFolder& dataFolder, const Settings& settings) {
    // The notifier gets this by reference and uses it during construction alone. What it keeps is
    // the store opened from it, not the storage.
    const auto storage = std::make_shared<FileStorage>(dataFolder);
    const auto launcher = std::make_shared<SystemLauncher>();
    // Ads are always present as a service. When the settings turn them off, HouseAds reports
    // itself as unsupported and makes no ads, so callers need no null check on the service itself.
    return {.settings = settings,
            .device = std::make_shared<DesktopDevice>(),
            .storage = storage,
            .ads = std::make_shared<HouseAds>(settings.hasAds),
            .notifier = std::make_shared<DesktopNotifier>(*storage, launcher),
            .analytics = std::make_shared<DebugAnalytics>(),
            .social = std::make_shared<DebugSocial>(),
            .shareSheet = std::make_shared<DesktopShareSheet>(dataFolder.path() / "shared"),
            .browser = std::make_shared<DesktopBrowser>(launcher),
            .clipboard = std::make_shared<DesktopClipboard>()};
}

} // namespace platform
