#pragma once

#include <memory>

namespace platform {

/// Anything that registers callbacks: listeners, tweens, delayed calls, timers. They hold their owner weakly and never
/// run once it is gone, so they may capture `this`. An owner need not live in a shared_ptr, and may register callbacks
/// from its constructor.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Ends every callback registered so far, as if the owner had died. Later ones work as usual.
    void cancelCallbacks() { _token.reset(); }

private:
    friend class OwnerRef;
    std::shared_ptr<Owner*> _token;
};

/// The weak hold of a callback on its owner.
class OwnerRef {
public:
    explicit OwnerRef(Owner& owner) {
        if (!owner._token)
            owner._token = std::make_shared<Owner*>(&owner);
        _token = owner._token;
    }

    /// Null once the owner has died or cancelled its callbacks.
    Owner* get() const {
        const auto token = _token.lock();
        return token ? *token : nullptr;
    }

    bool isAlive() const { return !_token.expired(); }

    /// Runs the callback unless the owner is gone. A shared owner stays alive until it returns.
    template <class Callback, class... Args>
    void call(const Callback& callback, Args&&... args) const {
        if (Owner* owner = get()) {
            const auto pin = owner->weak_from_this().lock();
            callback(std::forward<Args>(args)...);
        }
    }

private:
    std::weak_ptr<Owner*> _token;
};

} // namespace platform
