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

/// Far beyond any file that the program reads: larger ones are refused unread.
constexpr std::size_t MAX_FILE_SIZE = std::size_t(64) << 20;

/// Throws std::runtime_error, naming the file, when it cannot be read, is not a plain file (a link to one is followed)
/// or is larger than MAX_FILE_SIZE. A pipe or a device does not keep it waiting.
std::string readFile(const std::filesystem::path& path);
/// The same for a file open for reading under `descriptor`, which `path` names in messages.
std::string readRegularFile(int descriptor, const std::filesystem::path& path);
/// Throws std::runtime_error, naming the file, when it cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Writes every byte to a file open for writing under `descriptor`, which `path` names in messages. Throws
/// std::runtime_error on failure.
void writeAll(int descriptor, std::string_view bytes, const std::filesystem::path& path);
/// Makes a file in a folder, following a link at neither. False, with nothing written, when the name is taken; throws
/// std::runtime_error, naming the file, when it cannot be written.
bool writeNewFile(const std::filesystem::path& folder, const std::string& name, std::string_view bytes);

} // namespace platform
