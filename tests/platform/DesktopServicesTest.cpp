#include "platform/services/desktop/DesktopServices.h"
#include "harness/TempFolder.h"
#include "platform/gfx/ImageFiles.h"
#include "platform/services/desktop/DesktopBrowser.h"
#include "platform/services/desktop/DesktopNotifier.h"
#include "platform/services/desktop/HouseAds.h"
#include "platform/widgets/Label.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using namespace platform;
using namespace testing;
using enum AdEventType;
namespace fs = std::filesystem;

namespace {

// Keeps commands and addresses instead of starting anything, and reports success so that callers
// carry on as usual.
struct RecordingLauncher : Launcher {
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> addresses;

    bool run(std::vector<std::string> command) override {
        commands.push_back(command);
        return true;
    }

    bool openAddress(const std::string& address) override {
        addresses.push_back(address);
        return true;
    }
};

class DesktopServicesTest : public RuntimeTest {
protected:
    static constexpr Point CROSS{436, 44};

    DesktopServicesTest() {
        runtime.install(makeDesktopServices(DataFolder(folder.path()), {}));
        // Returns the current look at each call, so a test can change the language or wording
        // between two dialogs.
        services().dialogLookProvider = [this] { return look; };
        // These two listeners stand for the game. An overlay that lets a key or a tap through
        // shows up in their count.
        runtime.keyDown.connect(owner, [this](KeyEvent&) { ++nbInputsForTheGame; });
        stage.on(EventType::PointerDown, owner, [this] { ++nbInputsForTheGame; });
    }

    Services& services() { return runtime.services(); }

    /// The labels of the system layer, by their text.
    std::map<std::string, Label*> labels() {
        // Labels with equal text share one entry, the last one visited. The pointers are borrowed
        // from the layer, so look them up again after an overlay has closed.
        std::map<std::string, Label*> found;
        forEachNode(runtime.systemLayer(), [&found](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node))
                found[label->text()] = label;
        });
        return found;
    }

    bool shows(const std::string& words) { return Value(labels(), Contains(testing::Key(HasSubstr(words)))); }
    // A text that is not on show makes at() throw, which fails the test.
    void tapLabel(const std::string& text) { tap(labels().at(text)->boundsOnStage().center()); }

    /// Nothing but the network keeps the ad.
    void showAd(AdKind kind) {
        const auto ad = services().ads->makeAd(kind, "");
        ad->load();
        ad->show();
        // Showing uses up the load, so an ad has to be loaded again before its next show.
        EXPECT_FALSE(ad->isLoaded());
        // Drops what an earlier round of the same test recorded; only events after the showing
        // count.
        adEvents.clear();
        ad->reported.connect(owner, [this](const AdEvent& event) { adEvents.push_back(event.type); });
    }

    harness::TempFolder folder;
    LogCapture output;
    DialogLook look{.languageCode = "en", .fontName = FONT, .adSymbols = {"NoSuchSymbol"}};
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::vector<AdEventType> adEvents;
    int nbInputsForTheGame = 0;
};

TEST_F(DesktopServicesTest, AnInterstitialWaitsForATapThatTheGameNeverHears) {
    showAd(AdKind::Interstitial);
    // Neither time nor the Enter key closes the ad. The tap does, even in a corner, and the game
    // hears of none of it.
    wait(10);
    runtime.pressKey(platform::Key::Enter);
    EXPECT_EQ(HouseAds::showing(), AdKind::Interstitial);
    tap({5, 795});
    EXPECT_THAT(adEvents, ElementsAre(Closed));
    EXPECT_EQ(HouseAds::showing(), std::nullopt);
    EXPECT_EQ(nbInputsForTheGame, 0);
}

TEST_F(DesktopServicesTest, AVideoCountsDownThenPaysThenCloses) {
    showAd(AdKind::Rewarded);
    EXPECT_TRUE(shows("5"));
    tap({240, 400});
    wait(4.9);
    // The remaining 0.1 seconds are rounded up, so the count shows 1 until the very end.
    EXPECT_TRUE(shows("1"));
    EXPECT_EQ(HouseAds::showing(), AdKind::Rewarded);
    EXPECT_THAT(adEvents, IsEmpty());
    wait(0.1);
    // The order matters: the reward is reported before the closing.
    EXPECT_THAT(adEvents, ElementsAre(Reward, Closed));
    EXPECT_EQ(runtime.systemLayer().nbChildren(), 0);
}

TEST_F(DesktopServicesTest, AVideoClosedEarlyNeverPays) {
    const std::function<void()> waysOut[] = {[this] { tap(CROSS); }, [this] { runtime.pressKey(platform::Key::Back); }};
    for (const auto& leave : waysOut) {
        showAd(AdKind::Rewarded);
        // Leaves just before the reward is due at 5 seconds. The wait after leaving passes that
        // moment, which would expose a countdown that is still running.
        wait(4.9);
        leave();
        wait(1);
        EXPECT_THAT(adEvents, ElementsAre(Closed));
    }
    EXPECT_EQ(nbInputsForTheGame, 0);
}

TEST_F(DesktopServicesTest, TheBannerTakesOnlyItsStrip) {
    const auto banner = services().ads->makeAd(AdKind::Banner, "");
    banner->show();
    // A second show() must not stack another banner, since the single hide() below has to empty
    // the layer.
    banner->show();
    tap({240, 790});
    EXPECT_EQ(nbInputsForTheGame, 0);
    tap({240, 700});
    runtime.pressKey(platform::Key::Back);
    // One for the tap above the strip and one for the Back key, which a banner does not claim.
    EXPECT_EQ(nbInputsForTheGame, 2);
    banner->hide();
    EXPECT_EQ(runtime.systemLayer().nbChildren(), 0);
}

TEST_F(DesktopServicesTest, TheBackKeyClosesOnlyTheTopmostOverlay) {
    showAd(AdKind::Interstitial);
    // Opens the page above the ad, so the one Back key closes the page and the ad reports nothing.
    services().browser->open(BUNDLED_PRIVACY_PAGE);
    runtime.pressKey(platform::Key::Back);
    EXPECT_FALSE(shows("Your privacy"));
    EXPECT_THAT(adEvents, IsEmpty());
}

TEST_F(DesktopServicesTest, ThePromptAsksUntilAnsweredAndTheAnswerOutlivesTheRun) {
    services().notifier->requestPermission();
    // Asking twice puts up one prompt, as a single Back key clears it. Leaving that way is no
    // answer, so the permission stays undetermined and may be asked for again.
    services().notifier->requestPermission();
    runtime.pressKey(platform::Key::Back);
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_EQ(services().notifier->permission(), Permission::NotDetermined);

    // A regional code falls back to its language, which gives "Autoriser", while the game's own
    // wording replaces a single phrase.
    look.languageCode = "fr-CA";
    look.wording[Phrase::PermissionDeny] = "Non merci";
    services().notifier->requestPermission();
    EXPECT_TRUE(shows("Autoriser"));
    tapLabel("Non merci");

    // As the next run does, once this one, and its lock on the folder, are gone.
    services() = {};
    runtime.install(makeDesktopServices(DataFolder(folder.path()), {}));
    // The new notifier can know this only from the folder. A refusal is final: the next request
    // shows no prompt.
    EXPECT_EQ(services().notifier->permission(), Permission::Denied);
    services().notifier->requestPermission();
    EXPECT_THAT(labels(), IsEmpty());
}

TEST_F(DesktopServicesTest, AnAnswerThatCannotBeStoredHoldsForTheRun) {
    recorders.storage->canOpen = false;
    DesktopNotifier notifier(*recorders.storage, launcher);
    notifier.requestPermission();
    tapLabel("Allow");
    // The notifier keeps the answer in memory when the storage cannot be opened, and logs one line
    // to say so.
    EXPECT_EQ(notifier.permission(), Permission::Authorised);
    EXPECT_THAT(output.lines, ElementsAre(HasSubstr("this run only")));
}

TEST_F(DesktopServicesTest, ANotificationShowsOnceWhenDueInTheBackgroundAndAllowed) {
    DesktopNotifier notifier(*recorders.storage, launcher);
    // Every notification is due after 2 seconds, so 1.9 stops just short of it and 3 goes past it.
    const auto scheduleAndWait = [&](const std::string& title, double seconds) {
        notifier.schedule({.id = 1, .title = title, .body = "$(body)", .delaySeconds = 2});
        wait(seconds);
    };
    // In the background but without permission, so the first notification is lost even though its
    // time comes.
    runtime.setActive(false);
    scheduleAndWait("not allowed", 3);
    notifier.requestPermission();
    tapLabel("Allow");
    scheduleAndWait("cancelled", 1.9);
    notifier.cancelAll();
    // Now permission is there but the game is active when the notification falls due, which drops
    // it as well.
    runtime.setActive(true);
    scheduleAndWait("in the foreground", 3);
    runtime.setActive(false);
    // Scheduled at almost the same time with the same id; the second does not replace the first,
    // so both appear later.
    scheduleAndWait("--help", 0);
    scheduleAndWait("same id", 1.9);
    EXPECT_THAT(launcher->commands, IsEmpty());

    wait(5);
    // The "--" ends the options, so the title "--help" is shown as text. The body arrives with its
    // $(body) unexpanded, and exactly two commands mean that neither is repeated.
    EXPECT_THAT(launcher->commands, ElementsAre(ElementsAre("notify-send", _, _, "--", "--help", "$(body)"),
                                                ElementsAre("notify-send", _, _, "--", "same id", "$(body)")));
}

TEST_F(DesktopServicesTest, ProgramsGetTheirArgumentsUntouchedAndLeaveNoZombie) {
    SystemLauncher system;
    EXPECT_FALSE(system.run({"no-such-program"}));
    // A shell would split this name at the space and the semicolon and run the part in brackets.
    // One file with the full name proves that the argument went straight to the program.
    ASSERT_TRUE(system.run({"touch", "--", folder / "a b;$(c)"}));
    siginfo_t child{};
    // Blocks until the child has ended, but WNOWAIT leaves it to be collected. Without that flag
    // the test itself would remove the zombie that step() is meant to remove.
    ASSERT_EQ(::waitid(P_ALL, 0, &child, WEXITED | WNOWAIT), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "a b;$(c)"));
    runtime.step();
    // The result -1 means that there is no such child any more, so the step has collected it.
    EXPECT_EQ(::waitpid(child.si_pid, nullptr, WNOHANG), -1);
}

TEST_F(DesktopServicesTest, SharingKeepsEveryPictureAndClaimsOnlyWhatItDid) {
    services().shareSheet->share("https://store.example", *solid(4, 3));
    EXPECT_TRUE(shows("picture-1.png"));
    EXPECT_FALSE(shows("clipboard")) << "there is none without a window";
    tapLabel("OK");

    // With a clipboard present the dialog may mention it; before, it had to keep silent about it.
    services().clipboard = recorders.clipboard;
    services().shareSheet->share("https://store.example", *solid(8, 8));
    EXPECT_TRUE(shows("clipboard"));
    // An empty link must not wipe out the text copied by the previous share.
    services().shareSheet->share("", *solid(8, 8));
    EXPECT_EQ(recorders.clipboard->text, "https://store.example");
    // Still the first picture of 4 by 3, so the later shares took other names.
    EXPECT_EQ(decodePng(readFile(folder / "shared/picture-1.png")).size(), (Size{4, 3}));
}

TEST_F(DesktopServicesTest, APictureThatCannotBeWrittenIsSaidSo) {
    // A plain file with the folder's name prevents the folder from being created.
    writeFile(folder / "shared", "in the way");
    services().shareSheet->share("link", *solid(4, 3));
    EXPECT_TRUE(shows("could not be saved"));
    EXPECT_THAT(output.lines, SizeIs(1));
    // On Linux, writes to this device fail for lack of space, so the error must surface even
    // though the file opens.
    EXPECT_THROW(savePng(*solid(4, 3), "/dev/full"), std::runtime_error) << "a full disk";
}

TEST_F(DesktopServicesTest, APictureIsNeverWrittenThroughALink) {
    const harness::TempFolder outside;
    writeFile(outside / "mine", "mine");
    fs::create_directory(folder / "shared");
    fs::create_symlink(outside / "mine", folder / "shared/picture-1.png");
    // This link leads nowhere. A check that follows links would take the name for free and writing
    // would create the target, so both links must count as taken, which leaves picture-3.
    fs::create_symlink(outside / "nowhere", folder / "shared/picture-2.png");
    services().shareSheet->share("", *solid(4, 3));
    EXPECT_TRUE(shows("picture-3.png"));
    tapLabel("OK");

    fs::remove_all(folder / "shared");
    // Now the folder itself is a link, and the share must refuse it. The target then still holds
    // its one file, unchanged.
    fs::create_directory_symlink(outside.path(), folder / "shared");
    services().shareSheet->share("", *solid(4, 3));
    EXPECT_TRUE(shows("could not be saved"));
    EXPECT_EQ(readFile(outside / "mine"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), {}), 1);
}

TEST_F(DesktopServicesTest, OnlyWebAndStoreAddressesReachTheDesktop) {
    DesktopBrowser browser(launcher);
    // Refused are addresses without a host, other schemes, bare paths and options, and any with
    // spaces or control characters, including non-ASCII spaces and malformed UTF-8.
    for (const char* address :
         {"", "https://", "https:///path", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)",
          "https://a.example/ --flag", "https://a.example\n", "https://a.example/\x7F",
          "https://a.example/\xC2\xA0--flag", "https://a.example/\xC2\x85", "https://a.example/\xE3\x80\x80",
          "https://a.example/\xE2\x80\xAF", "https://a.example/\xC0\xA0"}) {
        browser.open(address);
        EXPECT_TRUE(shows("cannot be opened")) << address;
        tapLabel("OK");
    }
    // The scheme is matched without regard to case, and accepted addresses are passed on byte for
    // byte, including accented letters.
    browser.open("HTTPS://a.example/?b=1&c");
    browser.open("market://details?id=a");
    browser.open("https://a.example/caf\xC3\xA9");
    EXPECT_THAT(launcher->addresses,
                ElementsAre("HTTPS://a.example/?b=1&c", "market://details?id=a", "https://a.example/caf\xC3\xA9"));
}

TEST_F(DesktopServicesTest, TheBundledPrivacyPageFollowsTheLanguage) {
    services().browser->open(services().settings.privacyAddress);
    EXPECT_TRUE(shows("Nothing leaves"));
    // The address stays the same; the language is looked up at each opening and picks the text.
    look.languageCode = "fr";
    services().browser->open(services().settings.privacyAddress);
    EXPECT_TRUE(shows("Rien ne quitte"));
}

TEST_F(DesktopServicesTest, TheDebugOutputHasTheEventsButNoKey) {
    // The events go to the verbose log, so it has to be on before the services are used.
    log::setVerbose(true);
    const AnalyticsKeys keys{Secret("5ec2e7"), Secret("5ec2e7")};
    services().analytics->start({.currencies = {"coins"}, .iosKeys = keys, .androidKeys = keys});
    services().analytics->startProgression("level3");
    services().social->initialise("5ec2e7");
    services().social->logEvent({"won", {{"stars", "2"}}});
    // The key went in through both the analytics and the social service, so every captured line is
    // checked for it, not just the lines with events.
    EXPECT_THAT(output.lines, AllOf(Contains(HasSubstr("level3")), Contains(HasSubstr("won stars=2")),
                                    Each(Not(HasSubstr("5ec2e7")))));
}

} // namespace
