#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

/// What is at a store's name cannot be one of its files: a link, anything but a plain file, or a file larger than any
/// that the program writes.
class NotAStoreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file operations that a store is made of, so that tests can fail each of them. All throw std::runtime_error,
/// naming the file, on failure.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    /// Nothing only when there is no such file. Throws NotAStoreFile as above; any other failure means that the file
    /// cannot be read now.
    virtual std::optional<std::string> read(const Path& file) = 0;
    /// Makes the file anew: whatever had its name, a link included, is replaced and not written through.
    virtual void write(const Path& file, const std::string& bytes) = 0;
    /// Returns once a file's bytes, or a folder's names, would survive a power cut.
    virtual void sync(const Path& path) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const Path& from, const Path& to) = 0;
    virtual void remove(const Path& file) = 0;
    /// Whether anything has this name, a link to nowhere included. Reads nothing.
    virtual bool exists(const Path& file) = 0;
    /// Makes the folder, and those that it is in, unless it is there already.
    virtual void makeFolder(const Path& folder) = 0;
};

std::shared_ptr<Disk> makeSystemDisk();

} // namespace platform
