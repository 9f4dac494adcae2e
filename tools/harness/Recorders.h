#pragma once

#include "harness/MemoryStorage.h"
#include "harness/RecordingServices.h"
#include "harness/ScriptedAds.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Disk.h"

namespace harness {

/// One twin of every service, around one event log. Nothing of it reaches outside the program.
struct Recorders {
    std::shared_ptr<EventLog> events = std::make_shared<EventLog>();
    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<ScriptedAdNetwork> ads = std::make_shared<ScriptedAdNetwork>();
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(events);
    std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>(events);
    std::shared_ptr<RecordingShareSheet> shareSheet = std::make_shared<RecordingShareSheet>(events);
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>(events);
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();

    /// The twins as a set to install, with default settings.
    platform::Services services() const;
};

struct HeadlessOptions {
    std::string languageCode = "en";
    bool hasAds = true;
    /// Under the store; the real one when null.
    std::shared_ptr<platform::Disk> disk;
};

/// For playing the real game without a window: the real store and the house ads, and the twins for the rest.
platform::Services makeHeadlessServices(const Recorders& recorders, const platform::DataFolder& dataFolder,
                                        const HeadlessOptions& options);

} // namespace harness
