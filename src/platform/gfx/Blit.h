#pragma once

#include "platform/gfx/Bitmap.h"

/// The pixman side of Bitmap.
namespace platform::blit {

void fill(Bitmap& target, const Rect& area, Pixel pixel);
void draw(Bitmap& target, const Bitmap& source, const DrawOptions& options);

/// The whole pixels of a target that drawing a source of that size can change.
Rect footprint(Size source, const DrawOptions& options);

} // namespace platform::blit
