#pragma once

#include "platform/core/Geometry.h"

#include <functional>

namespace platform {

/// Cuts an area of whole pixels into bands of about that many rows, works on them with all the cores and returns when
/// they are done. This is the only place where the program draws on more than one thread: `work` must touch nothing but
/// the pixels of its band.
void forEachBand(const Rect& area, int bandHeight, const std::function<void(const Rect&)>& work);

} // namespace platform
