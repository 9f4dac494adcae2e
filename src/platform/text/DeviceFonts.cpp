/*
 * Turns a font name into the path of an installed font file. The first call walks the font folders
 * and indexes the files by a simplified form of their names; later calls only search that index.
 * The wanted name is tried first, then the defaults in their order.
 */
#include "platform/text/DeviceFonts.h"

#include "platform/core/Strings.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::array DEFAULT_FONTS = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Roboto", "Arial", "FreeSans"};

/// "Noto Sans" and "NotoSans-Regular" give the same key.
std::string keyOf(std::string_view name) {
    // "DejaVu Sans" and the file DejaVuSans.ttf both become "dejavusans". Other styles keep their
    // word: "NotoSans-Bold" becomes "notosansbold", which a search for "Noto Sans" does not find.
    std::string key = replaceAll(toLower(name), "regular", "");
    std::erase_if(key, [](unsigned char letter) { return !std::isalnum(letter); });
    return key;
}

std::map<std::string, fs::path> scanFontFolders() {
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
    if (const char* home = std::getenv("HOME"))
        folders.push_back(fs::path(home) / ".local/share/fonts");

    std::map<std::string, fs::path> files;
    for (const auto& folder : folders) {
        // With an error code nothing is thrown: a folder that does not exist is skipped, and a
        // failure midway ends that folder but keeps what it gave so far.
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            const std::string extension = toLower(entry->path().extension().string());
            // The first file to claim a key keeps it, so earlier folders win over later ones.
            if (extension == ".ttf" || extension == ".otf")
                files.emplace(keyOf(entry->path().stem().string()), entry->path());
        }
    }
    return files;
}

} // namespace

std::optional<fs::path> findDeviceFont(std::string_view name) {
    // Scanned once per process: a font installed afterwards is not seen until the next start.
    static const auto files = scanFontFolders();
    std::vector<std::string_view> candidates = {name};
    candidates.insert(candidates.end(), DEFAULT_FONTS.begin(), DEFAULT_FONTS.end());
    for (const auto candidate : candidates)
        if (const auto found = files.find(keyOf(candidate)); found != files.end())
            return found->second;
    return std::nullopt;
}

} // namespace platform
