#pragma once

#include "kiln/Kiln.h"

namespace kiln {

/// A piece that can be told to stop for good: it drops its listeners, tweens and children, and is not used again.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// Safe to call twice.
    virtual void dispose() = 0;
};

} // namespace kiln
