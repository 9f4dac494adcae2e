/*
 * Keeps named bytes in memory, and reads and writes whole files. The set hands out views: what add
 * receives is stored beside the names, while bytes given to addStatic must outlive their use.
 * Loading a folder goes through readFile and then readRegularFile, so the size limit holds for
 * each asset as well.
 */
#include "platform/core/FileSet.h"

#include "platform/core/Descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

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
    // Each string is allocated separately, so views of it stay valid while the list grows.
    _ownedBytes.push_back(std::make_shared<const std::string>(std::move(bytes)));
    addStatic(name, *_ownedBytes.back());
}

void FileSet::addStatic(const std::string& name, std::string_view bytes) {
    // A name added again shows the new bytes from then on.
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
    // Names are sorted, so those that share a prefix stand together, from the first name not less
    // than it. An empty prefix gives them all.
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        names.push_back(file->first);
    return names;
}

namespace {

[[noreturn]] void failToRead(const fs::path& path, const std::string& why) {
    throw std::runtime_error("Cannot read " + path.string() + ": " + why);
}

[[noreturn]] void failToRead(const fs::path& path) {
    failToRead(path, std::strerror(errno));
}

[[noreturn]] void failToWrite(const fs::path& path, int error) {
    throw std::runtime_error("Cannot write " + path.string() + ": " + std::strerror(error));
}

} // namespace

std::string readFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before its type could be
    // checked.
    const Descriptor source(path, O_RDONLY | O_NONBLOCK);
    if (!source.isOpen())
        failToRead(path);
    return readRegularFile(source.number(), path);
}

std::string readRegularFile(int descriptor, const fs::path& path) {
    struct stat status {};
    // Asking the descriptor rather than the path ensures that the file checked is the file read.
    if (::fstat(descriptor, &status) != 0)
        failToRead(path);
    if (!S_ISREG(status.st_mode))
        failToRead(path, "it is not a plain file");
    if (static_cast<std::size_t>(status.st_size) > MAX_FILE_SIZE)
        failToRead(path, "it is too large");
    std::string bytes;
    std::array<char, 16384> block;
    // A count of 0 is the end of the file and ends the loop; a negative one enters the body and
    // throws.
    while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
        if (count < 0)
            failToRead(path);
        bytes.append(block.data(), count);
        // A file may grow while it is read.
        if (bytes.size() > MAX_FILE_SIZE)
            failToRead(path, "it is too large");
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a late failure shows in the check below.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

bool writeNewFile(const fs::path& folder, const std::string& name, std::string_view bytes) {
    const fs::path path = folder / name;
    // The name is then looked up from this open folder, so the file lands there even if the path
    // comes to mean another folder meanwhile.
    const Descriptor parent(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!parent.isOpen())
        failToWrite(path, errno);
    // O_EXCL makes the check and the creation one step: a name already taken, even by a symbolic
    // link, gives EEXIST and is left untouched.
    Descriptor target(parent, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!target.isOpen() && errno == EEXIST)
        return false;
    if (!target.isOpen())
        failToWrite(path, errno);
    writeAll(target.number(), bytes, path);
    // Closed here because the destructor would ignore an error.
    if (!target.close())
        failToWrite(path, errno);
    return true;
}

void writeAll(int descriptor, std::string_view bytes, const fs::path& path) {
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = ::write(descriptor, rest.data(), rest.size());
        // The system may take only part: of 10 bytes it may accept 4, and the loop goes on with 6.
        // A count of 0 sets no errno, so it is reported as a full disk instead of looping forever.
        if (count <= 0)
            failToWrite(path, count < 0 ? errno : ENOSPC);
        rest.remove_prefix(count);
    }
}

} // namespace platform
