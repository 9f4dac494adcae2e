/*
 * Keeps a uniquely named folder in the system's temporary directory for as long as the object
 * lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace harness {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "grellapop-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so pattern holds the real path
        // afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make " + pattern);
        _path = pattern;
    }

    // A copy would remove the same folder again.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace harness
