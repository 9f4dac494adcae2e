#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace platform {

/// An open file or folder, closed at the end of its life and never handed down to a child process.
class Descriptor {
public:
    /// On failure it is not open, and errno says why. A file that it creates is private to the user.
    Descriptor(const std::filesystem::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    /// The same for a name inside an open folder, looked up from there.
    Descriptor(const Descriptor& folder, const std::string& name, int flags)
        : _number(::openat(folder.number(), name.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (isOpen())
            ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

    /// Closes it now. False, with errno, when the system reports that written bytes may not have reached the file.
    bool close() { return ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

} // namespace platform
