/*
 * Writes small settings files and checks what loadSettings makes of them: a Settings whose gaps
 * are filled with defaults, or an exception that names the file and the complaint. settingsFrom
 * does both steps in a folder of its own, so the cases cannot disturb one another.
 */
#include "platform/services/Settings.h"
#include "harness/TempFolder.h"
#include "platform/core/FileSet.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

using namespace platform;
using namespace testing;

namespace {

Settings settingsFrom(const std::string& text) {
    const harness::TempFolder folder;
    writeFile(folder / "settings.json", text);
    return loadSettings(folder / "settings.json");
}

TEST(Settings, TakesWhatTheFileGivesAndDefaultsTheRest) {
    const Settings settings = settingsFrom(
        R"({"ads": false, "privacyAddress": "", "ios": {"storeId": "42", "analyticsSecretKey": "5ec2e7"}})");
    EXPECT_FALSE(settings.hasAds);
    EXPECT_EQ(settings.privacyAddress, BUNDLED_PRIVACY_PAGE);
    EXPECT_EQ(settings.ios.storeId, "42");
    EXPECT_EQ(settings.ios.analytics.secretKey.reveal(), "5ec2e7");
    EXPECT_EQ(settings.android.analytics.secretKey.reveal(), "");
}

TEST(Settings, ABadFileGivesOneLineThatQuotesNothingFromIt) {
    // The same marker stands wherever a message might quote the file: in a cut-off text, an
    // element, a value and a member's name. One check for it therefore covers every case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ios": {"analyticsSecretKey": "5ec2e7)", "not valid JSON"},
        {R"(["5ec2e7"])", "not a JSON object"},
        {R"({"ads": "5ec2e7"})", "ads must be true or false"},
        {R"({"ios": "5ec2e7"})", "ios must be an object"},
        {R"({"android": {"analyticsGameKey": ["5ec2e7"]}})", "android.analyticsGameKey must be a text"},
        {R"({"5ec2e7": ""})", "none of ads,"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto isClear =
            AllOf(HasSubstr("settings.json"), HasSubstr(complaint), Not(HasSubstr("5ec2e7")), Not(HasSubstr("\n")));
        EXPECT_THAT([text = text] { settingsFrom(text); }, ThrowsMessage<std::runtime_error>(isClear));
    }
    EXPECT_THROW(loadSettings(harness::TempFolder() / "missing.json"), std::runtime_error);
}

TEST(Settings, OnlyAPlainFileOfASensibleSizeIsRead) {
    const harness::TempFolder folder;
    // Nobody writes to this pipe, so a loader that simply opened it for reading would wait for
    // ever.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    std::ofstream(folder / "large.json").close();
    std::filesystem::resize_file(folder / "large.json", MAX_FILE_SIZE + 1);
    // A size check alone would not stop this one: the device reports no size, yet reading it never
    // ends.
    std::filesystem::create_symlink("/dev/zero", folder / "endless.json");
    const std::pair<const char*, const char*> cases[] = {
        {"pipe.json", "not a plain file"}, {"large.json", "too large"}, {"endless.json", "not a plain file"}};
    for (const auto& [name, complaint] : cases) {
        const auto read = [&folder, file = name] { loadSettings(folder / file); };
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(name), HasSubstr(complaint))));
    }
}

} // namespace
