#pragma once

#include "platform/core/Geometry.h"
#include "platform/gfx/Color.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class Blend {
    Normal,
    /// The source's opacity is taken out of the target.
    Erase,
};

struct DrawOptions {
    /// From the source's pixels to the target's.
    Matrix matrix;
    ColorTransform color;
    Blend blend = Blend::Normal;
    bool isSmoothed = true;
    /// In the target's pixels.
    std::optional<Rect> clip;

    bool operator==(const DrawOptions&) const = default;
};

/// What a bitmap shows, so that tools and tests can tell pictures apart without looking at them.
struct BitmapCaption {
    std::string symbol;
    std::string text;
};

/// A rectangle of pixels with alpha.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;

    /// Throws std::invalid_argument unless both sides are from 1 to MAX_SIDE.
    Bitmap(int width, int height, Argb color = 0);

    int width() const { return _size.width; }
    int height() const { return _size.height; }
    Size size() const { return _size; }
    Rect rect() const { return Rect::fromSize(_size); }

    /// 0 outside the bitmap.
    Argb pixelAt(int x, int y) const;
    /// The bounds of the pixels that are not fully transparent.
    Rect visibleBounds() const;

    /// Replaces the pixels; nothing is blended.
    void fill(const Rect& area, Argb color);
    /// An unscaled, unturned source lands on whole pixels, so that it stays sharp.
    void draw(const Bitmap& source, const DrawOptions& options = {});
    void drawAt(const Bitmap& source, Point position, Blend blend = Blend::Normal);
    /// Fully transparent pixels stay so.
    void transformColors(const ColorTransform& transform);

    /// Row after row, without padding.
    std::span<const Pixel> pixels() const { return _pixels; }
    std::span<Pixel> editPixels();
    /// Differs for any two contents, of this bitmap or of others: how the compositor learns of a change.
    std::uint64_t revision() const { return _revision; }

    BitmapCaption caption;

private:
    Size _size;
    std::vector<Pixel> _pixels;
    std::uint64_t _revision;
};

/// Pixels shared between the nodes that show them.
using BitmapPtr = std::shared_ptr<const Bitmap>;

inline BitmapPtr share(Bitmap bitmap) {
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

} // namespace platform
