#pragma once

#include "platform/core/Counted.h"
#include "platform/core/Owner.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

/// Names one listener of a signal. `ListenerId{}` names none.
enum class ListenerId : std::uint64_t {};

/// A list of listeners, called in the order added. A listener may connect, disconnect or destroy the signal while it
/// runs: one added during an emission waits for the next, one removed is not called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    ListenerId connect(Owner& owner, Listener listener) {
        dropOrphans();
        const ListenerId id{++_lastId};
        _slots.push_back(std::make_shared<Slot>(Slot{id, OwnerRef(owner), std::move(listener)}));
        return id;
    }

    void disconnect(ListenerId id) {
        disconnectIf([id](const Slot& slot) { return slot.id == id; });
    }

    void disconnect(const Owner& owner) {
        disconnectIf([&owner](const Slot& slot) { return slot.owner.get() == &owner; });
    }

    void clear() {
        disconnectIf([](const Slot&) { return true; });
    }

    bool hasListeners() const {
        return std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->owner.isAlive(); });
    }

    void emit(Args... args) {
        emitUntil([] { return false; }, args...);
    }

    /// Like emit, but skips the remaining listeners as soon as `isStopped()` is true.
    template <class Predicate>
    void emitUntil(const Predicate& isStopped, Args... args) {
        dropOrphans();
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (isStopped())
                return;
            if (slot->isConnected)
                slot->owner.call(slot->listener, args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        OwnerRef owner;
        Listener listener;
        bool isConnected = true;
        Counted<ListenerId> census{};
    };

    void dropOrphans() {
        disconnectIf([](const Slot& slot) { return !slot.owner.isAlive(); });
    }

    template <class Predicate>
    void disconnectIf(const Predicate& matches) {
        // What a listener captured may come back to this signal as it dies, so it goes only once the list is sound.
        std::vector<std::shared_ptr<Slot>> removed;
        for (const auto& slot : _slots) {
            if (matches(*slot)) {
                slot->isConnected = false;
                removed.push_back(slot);
            }
        }
        std::erase_if(_slots, [](const auto& slot) { return !slot->isConnected; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    std::uint64_t _lastId = 0;
};

/// The listeners held by all signals together.
inline std::size_t nbListeners() {
    return Counted<ListenerId>::nbAlive();
}

} // namespace platform
