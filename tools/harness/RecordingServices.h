/*
 * Stands in for the device's services: a call either sets plain fields, such as the clipboard
 * text, or goes as an event into a log that several twins can share. Logging holds that log for
 * analytics, social events, sharing and browsing, so that their events end up together. The
 * device, the notifier and the clipboard have no log and are read through their fields alone.
 */
#pragma once

#include "harness/EventLog.h"
#include "platform/services/Services.h"

#include <optional>
#include <stdexcept>

// Twins of the device services. Their public fields are what a test sets beforehand and reads afterwards.
namespace harness {

struct RecordingDevice : platform::Device {
    std::string language = "en";
    std::string maker = "Headless";
    bool areExtensionsInitialised = false;
    bool keepsAwake = false;
    bool runsInBackground = false;

    void initialiseExtensions() override { areExtensionsInitialised = true; }
    std::string languageCode() const override { return language; }
    std::string manufacturer() const override { return maker; }
    void setKeepAwake(bool isOn) override { keepsAwake = isOn; }
    void setRunsInBackground(bool isOn) override { runsInBackground = isOn; }
};

// Scheduling looks at neither isAvailable nor the permission, so a notification is recorded even
// when the player has refused.
struct RecordingNotifier : platform::Notifier {
    bool isAvailable = true;
    platform::Permission status = platform::Permission::NotDetermined;
    /// What the player says, at once, when asked.
    platform::Permission answer = platform::Permission::Authorised;
    std::optional<platform::NotifierSetup> setup;
    /// Since the last cancellation.
    std::vector<platform::Notification> scheduled;
    int nbPrompts = 0;
    int nbRegistrations = 0;

    bool isSupported() const override { return isAvailable; }
    void setUp(const platform::NotifierSetup& given) override { setup = given; }
    void schedule(const platform::Notification& notification) override { scheduled.push_back(notification); }
    void cancelAll() override { scheduled.clear(); }
    platform::Permission permission() const override { return status; }
    void registerApplication() override { ++nbRegistrations; }

    void requestPermission() override {
        ++nbPrompts;
        // A prompt decides only while the question is open. With the default answer, two requests
        // leave nbPrompts at 2 and the status at Authorised from the first; changing the answer in
        // between has no effect.
        if (status == platform::Permission::NotDetermined)
            status = answer;
    }
};

struct RecordingClipboard : platform::Clipboard {
    bool isAvailable = true;
    std::string text;

    bool setText(const std::string& given) override {
        // When unavailable, the former text stays and the caller gets false.
        if (isAvailable)
            text = given;
        return isAvailable;
    }
};

/// A service that writes to the shared log.
template <class Service>
class Logging : public Service {
public:
    // The log is shared, not copied, so twins built from the same pointer write to one log. It
    // must not be null, since record() uses it unchecked.
    explicit Logging(std::shared_ptr<EventLog> events) : _events(std::move(events)) {}

protected:
    void record(LoggedEvent event) { _events->add(std::move(event)); }

private:
    std::shared_ptr<EventLog> _events;
};

struct RecordingAnalytics : Logging<platform::Analytics> {
    using Logging::Logging;

    std::optional<platform::AnalyticsSetup> setup;

    // Kept in a field and not logged, so the analytics events in the log are progressions only.
    void start(const platform::AnalyticsSetup& given) override { setup = given; }
    void startProgression(const std::string& progression) override { record({EventKind::Analytics, progression}); }
};

// Events are logged whether or not initialise() has been called; appId tells whether a start has
// succeeded.
struct RecordingSocial : Logging<platform::Social> {
    using Logging::Logging;

    bool isAvailable = true;
    bool canInitialise = true;
    std::string user = "user0";
    std::optional<std::string> appId;

    bool isSupported() const override { return isAvailable; }
    bool supportsAppEvents() const override { return isAvailable; }
    std::string userId() const override { return user; }

    void initialise(const std::string& given) override {
        // Throws before appId is set, so a failed start leaves it as it was.
        if (!canInitialise)
            throw std::runtime_error("The social platform does not start");
        appId = given;
    }

    void logEvent(const platform::SocialEvent& event) override {
        record({EventKind::Social, event.name, event.parameters});
    }
};

struct RecordingShareSheet : Logging<platform::ShareSheet> {
    using Logging::Logging;

    platform::Permission status = platform::Permission::NotDetermined;
    std::optional<platform::Bitmap> lastPicture;

    platform::Permission storagePermission() const override { return status; }
    // Grants at once, whatever the status was, even after a refusal.
    void requestStoragePermission() override { status = platform::Permission::Authorised; }

    void share(const std::string& text, const platform::Bitmap& picture) override {
        // The event carries the text alone, so the picture is kept here, and each share replaces
        // the one before.
        lastPicture = picture;
        record({EventKind::Share, text});
    }
};

struct RecordingBrowser : Logging<platform::Browser> {
    using Logging::Logging;

    // Nothing is opened; the address is only logged.
    void open(const std::string& address) override { record({EventKind::Url, address}); }
};

} // namespace harness
