#pragma once

#include "platform/core/JsonFwd.h"
#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace platform {

enum class FlushStatus {
    Flushed,
    /// The device wants the player's leave first; `Store::settled` tells the outcome later.
    Pending,
};

/// Where a record that a store found on the device was read from.
enum class Origin {
    /// The store's own file.
    File,
    /// Its last good copy.
    Copy,
};

/// What a store found on the device when it was opened.
struct Opening {
    /// Each record that could be read and may be used, the file's first. The store's data holds the first of them,
    /// or nothing.
    std::vector<Origin> candidates;
    /// The store's file was damaged: it has been set aside, or will be before anything replaces it, and the store
    /// holds its last good copy, or nothing.
    bool isFileDamaged = false;
    /// A file that a game wrote, and that this one cannot read at all, has been set aside as unfit.
    bool hasSetAsideUnfit = false;
    /// Why something at the store's names cannot be read now, or empty. Nothing is then set aside for it, and the
    /// store writes nothing for as long as it is open, so that a later run can still load it.
    std::string cannotRead;
};

/// A named record that outlives the run. It is changed in memory and reaches the device when flushed.
class Store {
public:
    virtual ~Store() = default;

    /// Whether a pending flush succeeded.
    Signal<bool> settled;

    /// Always an object.
    virtual Json& data() = 0;
    /// `minSize` is the room to reserve, in bytes, on devices that ration it. Throws std::runtime_error on failure,
    /// and what the device then holds is loaded as what it held before; a store that could not be read back is never
    /// written.
    virtual FlushStatus flush(std::size_t minSize) = 0;
    /// Empties the store, on the device too, its copy included. Throws like flush.
    virtual void clear() = 0;

    /// What was found on the device, until the store first writes to it; then what was written is all there is, and
    /// nothing was found.
    virtual Opening opening() const = 0;
    /// Makes `data` the record found there, as it was read. Only for a candidate of the opening.
    virtual void adopt(Origin origin) = 0;
    /// Told that the record found there holds something that the game cannot use: its file is set aside as unfit,
    /// for a game that can, and nothing replaces the file before that has been done. False when nothing had to be
    /// set aside, because that was done before, in this run or an earlier one. Only for a candidate of the opening.
    virtual bool setAside(Origin origin) = 0;
};

/// The stores of the program.
class Storage {
public:
    virtual ~Storage() = default;

    /// One name always gives the same store; a new name gives an empty one. Throws when it cannot be opened.
    virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

} // namespace platform
