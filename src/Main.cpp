/*
 * Starts the game, ties it to the device and takes it down again. RunningGame puts a Main on the
 * stage, whose constructor readies the services and the assets; addedToStage then opens the
 * profile, connects the handlers and starts the ads, and launchGame picks the first screen a
 * moment later. From then on the handlers act on whichever screen is current. The destructor of
 * RunningGame empties the static state that all of this filled.
 */
#include "Main.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "game/WorldBackground.h"
#include "game/hud/popups/OkPopup.h"
#include "game/hud/popups/SaveNotices.h"
#include "game/meta/AppEvents.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LocalNotifications.h"
#include "game/screens/ComboScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/WorldScreen.h"
#include "kiln/core/Disposal.h"
#include "kiln/sound/SoundManager.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {
namespace {

constexpr double FIRST_SCREEN_DELAY = 0.25;

Services& services() {
    return runtime().services();
}

DialogLook dialogLook() {
    // Any language but French gives "en", and so does UNCHOSEN.
    return {.languageCode = Locale::lang == Locale::FRENCH ? "fr" : "en",
            .fontName = Assets::Monof,
            .programName = Main::PROGRAM_NAME,
            .adSymbols = {"Tile3", "Tile4", "Tile1", "Tile0", "Tile2"}};
}

} // namespace

Main::Main() {
    startSocialPlatform();
    startAnalytics();
    Assets::init();
    // Hands over the function and not its result: no language is chosen yet at this point, and
    // Locale::lang is read when the provider is called.
    services().dialogLookProvider = dialogLook;
}

// The game can be played without the social platform, so a standard exception is only logged and
// the constructor carries on. The activation event is sent only if the platform is supported and
// its initialisation did not throw.
void Main::startSocialPlatform() {
    try {
        services().device->initialiseExtensions();
        if (!services().social->isSupported())
            return;
        services().social->initialise(services().settings.socialAppId);
        logAppEvent();
    } catch (const std::exception& error) {
        log::debug("The social platform did not start: ", error.what());
    }
}

void Main::logAppEvent() {
    logSocialEvent("fb_mobile_activate_app");
}

void Main::startAnalytics() {
    Analytics& analytics = *services().analytics;
    analytics.remoteConfigurationChanged.connect(*this, [] { log::debug("The remote configuration has changed"); });
    analytics.start({.hasInfoLog = true,
                     .hasVerboseLog = true,
                     .detectsAppVersion = true,
                     .currencies = {"coins"},
                     .itemTypes = {"lives", "DelOne", "Line", "OneColor"},
                     .iosKeys = services().settings.ios.analytics,
                     .androidKeys = services().settings.android.analytics});
}

void Main::addedToStage() {
    KlnCore::addedToStage();
    LocalNotifications::init(*this);
    // Notifications are for a player who is away; handleDeactivate schedules them again.
    LocalNotifications::cancelAllNotifications();
    // Before the profile, whose store may already have news.
    _saveNotices = showSaveNotices(Registry::saveNoticed);
    Registry::openProfile();
    // Read from the loaded profile, so it cannot move above openProfile. The same goes for
    // applyPreferences.
    Registry::isFirstSession = player().levelState(0) < 1;
    applyPreferences();
    listenToTheDevice();
    startAds();
    // The call comes a quarter of a second later, so the world background added below is there
    // before the first screen.
    delayedCall(*this, FIRST_SCREEN_DELAY, launchGame);
    addWorldBackground(*this);
}

void Main::listenToTheDevice() {
    runtime().activated.connect(*this, handleActivate);
    runtime().deactivated.connect(*this, handleDeactivate);
    runtime().keyUp.connect(*this, handleKeyUp);
    runtime().keyDown.connect(*this, handleKeyDown);
}

// handleDeactivate relies on the DorvAds created here. The identifiers of both platforms are
// filled in before the first ads are requested at the end.
void Main::startAds() {
    const PhoneSettings& android = services().settings.android;
    const PhoneSettings& ios = services().settings.ios;
    Registry::dorvAds = std::make_shared<DorvAds>(android.adAppId, ios.adAppId);
    DorvAds& ads = *Registry::dorvAds;
    ads.announce = showOkPopup;
    ads.andBannerID = android.bannerId;
    ads.andInterstitialID = android.interstitialId;
    ads.andRewardedID = android.rewardedId;
    ads.iosBannerID = ios.bannerId;
    ads.iosInterstitialID = ios.interstitialId;
    ads.iosRewardedID = ios.rewardedId;
    ads.cacheInterstitial();
    ads.cacheRewarded();
}

void Main::launchGame() {
    // A tool may have opened a screen of its own choosing already.
    if (currentScreen)
        return;
    // The choice depends on the profile, which addedToStage has opened before it schedules this
    // call.
    if (player().hasSeenTuto)
        goToWorld();
    else
        goToLessons();
}

void Main::handleActivate() {
    LocalNotifications::cancelAllNotifications();
}

void Main::handleDeactivate() {
    // A deactivation while an ad is up is not logged as the player leaving, but the notifications
    // are scheduled either way.
    if (!Registry::dorvAds->isAdLaunched())
        logSocialEvent("fb_mobile_deactivate_app",
                       {{"fb_level", std::to_string(player().lastPlayedLevel)},
                        {"screen", currentScreen ? KlnU::getClassName(*currentScreen, true) : ""}});
    // Cancelled first, so that two deactivations in a row do not leave the same notifications
    // scheduled twice.
    LocalNotifications::cancelAllNotifications();
    LocalNotifications::addAllNotifications();
}

// Both stop every key, so that the back key has one meaning at a time and no popup acts on it too.
void Main::handleKeyDown(KeyEvent& event) {
    event.stop();
    if (event.key != Key::Back)
        return;
    // On a screen that none of these branches names, the back key does nothing, though its event
    // is already stopped.
    if (const auto map = currentScreenAs<WorldScreen>())
        map->handleExit();
    else if (const auto playScreen = currentScreenAs<GameScreen>())
        playScreen->handlePausePopup();
    else if (currentScreenAs<ResultScreen>() || currentScreenAs<OptionsScreen>() || currentScreenAs<ComboScreen>())
        goToWorld();
}

void Main::handleKeyUp(KeyEvent& event) {
    event.stop();
}

RunningGame::RunningGame() {
    // The constructor of Main runs within this call and already uses the services, ahead of the
    // frame in which the rest starts up.
    runtime().stage().add<Main>();
}

RunningGame::~RunningGame() {
    // The children go first, while the shared objects that their teardown may use still exist.
    discardChildren(runtime().stage());
    KlnCore::reset();
    Registry::reset();
    SoundHub.reset();
    KlnSwf::emptyDictionaries();
    // Back to the starting values, or the next game would begin in the language and theme of this
    // one until it applied its own profile.
    Locale::lang = Locale::UNCHOSEN;
    Skin::select(0);
}

} // namespace game
