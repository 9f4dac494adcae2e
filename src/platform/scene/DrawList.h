#pragma once

#include "platform/gfx/Bitmap.h"

namespace platform {

struct DrawItem {
    /// Belongs to a node: valid only until the scene next changes.
    const Bitmap* bitmap;
    DrawOptions options;
};

/// A tree flattened into its visible pictures, back to front.
using DrawList = std::vector<DrawItem>;

} // namespace platform
