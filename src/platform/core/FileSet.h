#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Read-only files held in memory, by relative path. Copies share the bytes.
class FileSet {
public:
    /// Reads every file below a folder, so that tools can work on assets without a rebuild.
    static FileSet fromFolder(const std::filesystem::path& folder);

    void add(const std::string& name, std::string bytes);
    /// For bytes that outlive the set, such as those embedded in the program.
    void addStatic(const std::string& name, std::string_view bytes);

    bool contains(std::string_view name) const;
    /// Throws std::out_of_range, naming the file, when there is none.
    std::string_view read(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> namesStartingWith(std::string_view prefix) const;

private:
    std::map<std::string, std::string_view, std::less<>> _files;
    std::vector<std::shared_ptr<const std::string>> _ownedBytes;
};

/// Throws std::runtime_error, naming the file, when it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// Throws std::runtime_error, naming the file, when it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform
