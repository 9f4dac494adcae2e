#pragma once

#include "platform/gfx/Bitmap.h"

/// The pixman side of Bitmap.
namespace platform::blit {

/// A bitmap opened for writing. Several threads may draw on it at once, each in an area of its own.
struct Canvas {
    explicit Canvas(Bitmap& bitmap) : pixels(bitmap.editPixels().data()), size(bitmap.size()) {}

    Rect rect() const { return Rect::fromSize(size); }

    Pixel* pixels;
    Size size;
};

void fill(const Canvas& target, const Rect& area, Pixel pixel);
void draw(const Canvas& target, const Bitmap& source, const DrawOptions& options);

/// The whole pixels of a target that drawing a source of that size can change.
Rect footprint(Size source, const DrawOptions& options);

} // namespace platform::blit
