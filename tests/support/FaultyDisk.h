#pragma once

#include "platform/store/Disk.h"

#include <cerrno>
#include <functional>
#include <set>
#include <system_error>

/// Nothing in the store catches it, so nothing is tidied up.
struct Killed {};

/// The real disk, until the step that is to go wrong. A kill is also a power cut: unsynced bytes are lost.
class FaultyDisk : public platform::Disk {
public:
    int faultyStep = -1;
    bool isFatal = false;
    int nbSteps = 0;
    /// What else happens at the faulty step, before it fails.
    std::function<void()> atFault;
    /// As a folder that can be read and not changed.
    bool isReadOnly = false;
    /// As files that the device fails to read, or that belong to another user.
    std::set<Path> unreadable;
    /// As a folder of another user, which cannot be looked into.
    bool isFolderShut = false;

    std::optional<std::string> read(const Path& file) override {
        step();
        refuseIfShut(file);
        if (unreadable.contains(file))
            throw std::system_error(EIO, std::generic_category(), "Cannot read " + file.string());
        return _disk->read(file);
    }

    void write(const Path& file, const std::string& bytes) override {
        refuseIfReadOnly();
        _disk->write(file, bytes.substr(0, bytes.size() / 2));
        _unsynced.insert(file);
        step();
        _disk->write(file, bytes);
    }

    void sync(const Path& path) override {
        step();
        _unsynced.erase(path);
    }

    void rename(const Path& from, const Path& to) override {
        refuseIfReadOnly();
        step();
        _disk->rename(from, to);
        if (_unsynced.erase(from))
            _unsynced.insert(to);
    }

    void remove(const Path& file) override {
        refuseIfReadOnly();
        step();
        _disk->remove(file);
    }

    bool exists(const Path& file) override {
        refuseIfShut(file);
        return _disk->exists(file);
    }
    void makeFolder(const Path& folder) override { _disk->makeFolder(folder); }

private:
    void refuseIfShut(const Path& file) const {
        if (isFolderShut)
            throw std::system_error(EACCES, std::generic_category(), "Cannot look for " + file.string());
    }

    void refuseIfReadOnly() const {
        if (isReadOnly)
            throw std::runtime_error("The folder is read-only");
    }

    void step() {
        if (nbSteps++ != faultyStep)
            return;
        if (atFault)
            std::exchange(atFault, nullptr)();
        if (!isFatal)
            throw std::runtime_error("The disk failed");
        for (const Path& file : _unsynced)
            _disk->write(file, "");
        throw Killed{};
    }

    std::shared_ptr<Disk> _disk = platform::makeSystemDisk();
    std::set<Path> _unsynced;
};
