#pragma once

#include "platform/core/JsonFwd.h"
#include "platform/core/Signal.h"

#include <string>

namespace platform {

enum class FlushStatus {
    Flushed,
    /// The device wants the player's leave first; `Store::settled` tells the outcome later.
    Pending,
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
    /// and the device then holds what it held before.
    virtual FlushStatus flush(std::size_t minSize) = 0;
    /// Empties the store, on the device too, its copy included. Throws like flush.
    virtual void clear() = 0;
    /// Told when part of what was loaded could not be used: a last good copy that the device keeps is then left as it
    /// is for as long as the store is open, and what was loaded is set aside once, for a game that can use it all.
    /// True when this call has set it aside.
    virtual bool keepCopy() = 0;
    /// Whether what the device held was all damaged, so that the store started empty. True for the first caller only,
    /// so that the player hears of it once.
    virtual bool takeFreshStart() = 0;
};

/// The stores of the program.
class Storage {
public:
    virtual ~Storage() = default;

    /// One name always gives the same store; a new name gives an empty one. Throws when it cannot be opened.
    virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

} // namespace platform
