/*
 * Carries out a store's file operations with system calls and turns their failures into exceptions
 * that name the path. Nothing is kept from one call to the next. A read tells three cases apart:
 * no file, something that cannot be a store's file, and a file that cannot be read now. Writing
 * does not sync, so a caller that needs the bytes to last has to call sync before it renames a
 * draft into place.
 */
#include "platform/store/Disk.h"

#include "platform/core/Descriptor.h"
#include "platform/core/FileSet.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

/// Turns a failed system call into an exception.
void require(bool hasSucceeded, const char* verb, const Disk::Path& path) {
    if (hasSucceeded)
        return;
    // Copied before the message is built, as allocating strings may change errno. The condition
    // passed in must therefore come from the call that has just failed.
    const std::error_code cause(errno, std::generic_category());
    throw std::system_error(cause, std::string("Cannot ") + verb + " " + path.string());
}

class SystemDisk : public Disk {
public:
    std::optional<std::string> read(const Path& file) override {
        // A link is not followed, and a pipe or a device does not hold the open up.
        const Descriptor source(file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (!source.isOpen() && errno == ENOENT)
            return std::nullopt;
        if (!source.isOpen() && errno == ELOOP)
            throw NotAStoreFile("Cannot read " + file.string() + ": it is a link");
        // A socket.
        if (!source.isOpen() && errno == ENXIO)
            throw NotAStoreFile("Cannot read " + file.string() + ": it is not a plain file");
        require(source.isOpen(), "read", file);
        struct stat status {};
        // Asks the open descriptor and not the path, so the checks hold for the very file that is
        // read, even if its name is given to another meanwhile.
        require(::fstat(source.number(), &status) == 0, "read", file);
        if (!S_ISREG(status.st_mode))
            throw NotAStoreFile("Cannot read " + file.string() + ": it is not a plain file");
        if (static_cast<std::size_t>(status.st_size) > MAX_FILE_SIZE)
            throw NotAStoreFile("Cannot read " + file.string() + ": it is too large");
        return readRegularFile(source.number(), file);
    }

    void write(const Path& file, const std::string& bytes) override {
        // Made anew, so that nothing planted under its name is written through.
        require(::unlink(file.c_str()) == 0 || errno == ENOENT, "write", file);
        // With O_EXCL, a name taken again since the unlink makes the open fail.
        const Descriptor target(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        require(target.isOpen(), "write", file);
        writeAll(target.number(), bytes, file);
    }

    void sync(const Path& path) override {
        // Reading access is enough for fsync, and a folder can be opened in no other way.
        const Descriptor target(path, O_RDONLY | O_NONBLOCK);
        // EINVAL comes from file systems that have no syncing to offer.
        require(target.isOpen() && (::fsync(target.number()) == 0 || errno == EINVAL), "sync", path);
    }

    void rename(const Path& from, const Path& to) override {
        require(::rename(from.c_str(), to.c_str()) == 0, "rename", from);
    }

    void remove(const Path& file) override { require(::unlink(file.c_str()) == 0, "remove", file); }

    bool exists(const Path& file) override {
        struct stat status {};
        if (::lstat(file.c_str(), &status) == 0)
            return true;
        // Only ENOENT means that the name is free. Any other failure, such as a folder that may
        // not be searched, throws.
        require(errno == ENOENT, "look for", file);
        return false;
    }

    void makeFolder(const Path& folder) override {
        std::error_code cause;
        // A folder that is there already sets no error, so the cause is tested and not the
        // returned value.
        std::filesystem::create_directories(folder, cause);
        if (cause)
            throw std::system_error(cause, "Cannot make the folder " + folder.string());
    }
};

} // namespace

std::shared_ptr<Disk> makeSystemDisk() {
    return std::make_shared<SystemDisk>();
}

} // namespace platform
