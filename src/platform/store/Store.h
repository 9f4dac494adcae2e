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

/// What opening a store found that the player must hear of.
struct StoreFindings {
    /// What the device held in the store's place was damaged, so that the store holds its last good copy, or nothing.
    bool isDamaged = false;
    /// A store that a game wrote and this one cannot read at all has been kept aside for a game that can.
    bool isUnfitKept = false;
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
    /// Told that what `data` was loaded from holds something that the game cannot use: it is kept for a game that can,
    /// and nothing replaces it before it has been set aside, unless a file kept before holds just the same. True when
    /// this call has kept it.
    virtual bool keepUnfit() = 0;
    /// Puts in `data`, in place of what did not fit, the next of what the device holds: the last good copy, and after
    /// it what was loaded first, once more. False when there is nothing more to try.
    virtual bool loadNext() = 0;
    /// What opening the store found. For the first caller only, so that the player hears of it once.
    virtual StoreFindings takeFindings() = 0;
};

/// The stores of the program.
class Storage {
public:
    virtual ~Storage() = default;

    /// One name always gives the same store; a new name gives an empty one. Throws when it cannot be opened.
    virtual std::shared_ptr<Store> open(const std::string& name) = 0;
};

} // namespace platform
