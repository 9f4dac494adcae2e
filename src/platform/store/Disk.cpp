#include "platform/store/Disk.h"

#include "platform/store/Descriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

/// Turns a failed system call into an exception.
void require(bool hasSucceeded, const char* verb, const Disk::Path& path) {
    if (hasSucceeded)
        return;
    const std::error_code cause(errno, std::generic_category());
    throw std::system_error(cause, std::string("Cannot ") + verb + " " + path.string());
}

class SystemDisk : public Disk {
public:
    std::optional<std::string> read(const Path& file) override {
        const Descriptor source(file, O_RDONLY);
        if (!source.isOpen() && errno == ENOENT)
            return std::nullopt;
        require(source.isOpen(), "read", file);
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(source.number(), block.data(), block.size())) {
            require(count > 0, "read", file);
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void write(const Path& file, const std::string& bytes) override {
        const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
        require(target.isOpen(), "write", file);
        for (std::string_view rest = bytes; !rest.empty();) {
            const ssize_t count = ::write(target.number(), rest.data(), rest.size());
            require(count > 0, "write", file);
            rest.remove_prefix(count);
        }
    }

    void sync(const Path& path) override {
        const Descriptor target(path, O_RDONLY);
        // EINVAL comes from file systems that have no syncing to offer.
        require(target.isOpen() && (::fsync(target.number()) == 0 || errno == EINVAL), "sync", path);
    }

    void rename(const Path& from, const Path& to) override {
        require(::rename(from.c_str(), to.c_str()) == 0, "rename", from);
    }

    void remove(const Path& file) override { require(::unlink(file.c_str()) == 0, "remove", file); }
};

} // namespace

std::shared_ptr<Disk> makeSystemDisk() {
    return std::make_shared<SystemDisk>();
}

} // namespace platform
