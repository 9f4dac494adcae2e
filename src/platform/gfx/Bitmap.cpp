/*
 * Keeps pixels premultiplied, takes and returns straight colours, and leaves fills and draws to
 * blit. Its own writes and those through a blit::Canvas pass through editPixels(), which gives the
 * bitmap a new number from a counter shared by all bitmaps.
 */
#include "platform/gfx/Bitmap.h"

#include "platform/gfx/Blit.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

std::atomic<std::uint64_t> lastRevision = 0;

// Runs while `_pixels` is being initialised, so a bad size throws before any pixel is allocated.
std::size_t checkedArea(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MAX_SIDE)
        throw std::invalid_argument("Invalid bitmap size: " + std::to_string(width) + "x" + std::to_string(height));
    return static_cast<std::size_t>(width) * height;
}

} // namespace

Bitmap::Bitmap(int width, int height, Argb color)
    : _size{width, height}, _pixels(checkedArea(width, height), premultiply(color)), _revision(++lastRevision) {}

Argb Bitmap::pixelAt(int x, int y) const {
    const bool isInside = x >= 0 && x < width() && y >= 0 && y < height();
    return isInside ? unpremultiply(_pixels[y * width() + x]) : 0;
}

Rect Bitmap::visibleBounds() const {
    const auto isVisible = [](Pixel pixel) { return alphaOf(pixel) != 0; };
    Rect bounds;
    for (int y = 0; y < height(); ++y) {
        const auto row = pixels().subspan(static_cast<std::size_t>(y) * width(), width());
        const auto left = std::find_if(row.begin(), row.end(), isVisible) - row.begin();
        // One past the last visible pixel. If only pixels 1 and 3 of 5 are visible, left is 1 and
        // right 4; a blank row gives 5 and 0 and is skipped.
        const auto right = row.rend() - std::find_if(row.rbegin(), row.rend(), isVisible);
        if (left < right)
            bounds = bounds.united(Rect::fromEdges(left, y, right, y + 1));
    }
    return bounds;
}

void Bitmap::fill(const Rect& area, Argb color) {
    blit::fill(blit::Canvas(*this), area, premultiply(color));
}

void Bitmap::draw(const Bitmap& source, const DrawOptions& options) {
    blit::draw(blit::Canvas(*this), source, options);
}

void Bitmap::drawAt(const Bitmap& source, Point position, Blend blend) {
    draw(source, {.matrix = Matrix::translation(position), .blend = blend});
}

void Bitmap::transformColors(const ColorTransform& transform) {
    // Art is mostly runs of one colour, so remembering the last answer skips most of the arithmetic.
    Pixel lastIn = 0;
    Pixel lastOut = 0;
    for (Pixel& pixel : editPixels()) {
        if (pixel != lastIn) {
            lastIn = pixel;
            // Alpha 0 bypasses the transform, so an alpha offset cannot make empty pixels appear.
            // This also makes the initial pair of 0 and 0 correct.
            lastOut = alphaOf(pixel) == 0 ? 0 : premultiply(transform.apply(unpremultiply(pixel)));
        }
        pixel = lastOut;
    }
}

std::span<Pixel> Bitmap::editPixels() {
    // The number changes when the span is handed out, not when it is written to, so get a new span
    // for each edit.
    _revision = ++lastRevision;
    return _pixels;
}

} // namespace platform
