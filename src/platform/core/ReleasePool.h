#pragma once

#include <memory>

namespace platform {

/// Callbacks routinely detach the very node whose method called them. While a pool is open, detached nodes are parked
/// in it instead of being destroyed, and go when the outermost pool closes. Every frame and every event opens one.
class ReleasePool {
public:
    ReleasePool();
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    /// Keeps the object until the outermost pool closes; with no pool open, lets go at once.
    static void retain(std::shared_ptr<const void> object);
};

} // namespace platform
