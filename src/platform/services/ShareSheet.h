#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/services/Permission.h"

namespace platform {

/// Hands a result to other programs. Neither call waits for the player.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// The leave to write the picture where other programs can read it.
    virtual Permission storagePermission() const = 0;
    virtual void requestStoragePermission() = 0;

    /// The text may be empty. The service itself tells the player of a failure.
    virtual void share(const std::string& text, const Bitmap& picture) = 0;
};

} // namespace platform
