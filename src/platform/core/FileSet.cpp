#include "platform/core/FileSet.h"

#include <fstream>
#include <iterator>

namespace platform {

namespace fs = std::filesystem;

FileSet FileSet::fromFolder(const fs::path& folder) {
    FileSet files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.add(entry.path().lexically_relative(folder).generic_string(), readFile(entry.path()));
    return files;
}

void FileSet::add(const std::string& name, std::string bytes) {
    _ownedBytes.push_back(std::make_shared<const std::string>(std::move(bytes)));
    addStatic(name, *_ownedBytes.back());
}

void FileSet::addStatic(const std::string& name, std::string_view bytes) {
    _files[name] = bytes;
}

bool FileSet::contains(std::string_view name) const {
    return _files.contains(name);
}

std::string_view FileSet::read(std::string_view name) const {
    const auto found = _files.find(name);
    if (found == _files.end())
        throw std::out_of_range("No such asset: " + std::string(name));
    return found->second;
}

std::vector<std::string> FileSet::namesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        names.push_back(file->first);
    return names;
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    if (!file || fs::is_directory(path, ignored))
        throw std::runtime_error("Cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace platform
