#include "platform/gfx/Filters.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// One opacity per pixel, with a transparent margin for the blur to spread into.
struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    std::uint8_t* row(int y) { return values.data() + static_cast<std::size_t>(y) * width; }
};

/// A box of a fractional width: `reach` whole pixels on each side of the centre, then one of weight `rim`.
struct BoxKernel {
    explicit BoxKernel(double blur)
        : width(std::max(blur, 1.0)), reach(static_cast<int>((width - 1) / 2)), rim((width - 1) / 2 - reach) {}

    /// Of the whole pixels' sum and of the two at the rim.
    std::uint8_t average(int sum, int rimSum) const {
        return static_cast<std::uint8_t>(std::min((sum + rimSum * rim) / width + ROUNDING, 255.0F));
    }

    static constexpr float ROUNDING = 0.5;
    float width;
    int reach;
    float rim;
};

/// Blurs every column at once, with a running sum, so that memory is read in order.
void blurColumns(Coverage& coverage, const BoxKernel& box) {
    Coverage blurred{coverage.width, coverage.height};
    std::vector<int> sums(coverage.width);
    const std::vector<std::uint8_t> blank(coverage.width);
    const auto rowAt = [&](int y) { return y >= 0 && y < coverage.height ? coverage.row(y) : blank.data(); };

    for (int y = -box.reach; y < coverage.height; ++y) {
        const std::uint8_t* entering = rowAt(y + box.reach);
        const std::uint8_t* above = rowAt(y - box.reach - 1);
        const std::uint8_t* below = rowAt(y + box.reach + 1);
        std::uint8_t* out = blurred.row(std::max(y, 0));
        for (int x = 0; x < blurred.width; ++x) {
            sums[x] += entering[x] - above[x];
            out[x] = box.average(sums[x], above[x] + below[x]);
        }
    }
    coverage = std::move(blurred);
}

void transpose(Coverage& coverage) {
    Coverage turned{coverage.height, coverage.width};
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            turned.row(x)[y] = coverage.row(y)[x];
    coverage = std::move(turned);
}

Coverage blurredOutline(const Bitmap& bitmap, const Glow& glow, int margin) {
    Coverage coverage{bitmap.width() + 2 * margin, bitmap.height() + 2 * margin};
    const int left = margin + static_cast<int>(std::lround(glow.distance * std::cos(toRadians(glow.angle))));
    const int top = margin + static_cast<int>(std::lround(glow.distance * std::sin(toRadians(glow.angle))));
    const Pixel* pixel = bitmap.pixels().data();
    for (int y = 0; y < bitmap.height(); ++y, pixel += bitmap.width())
        std::transform(pixel, pixel + bitmap.width(), coverage.row(top + y) + left, alphaOf);

    for (const double blur : {glow.blurY, glow.blurX}) {
        for (int pass = 0; pass < glow.nbPasses; ++pass)
            blurColumns(coverage, BoxKernel(blur));
        transpose(coverage);
    }
    return coverage;
}

/// Paints `top` only where `bottom` is, leaving its opacity alone.
Pixel blendInside(Pixel top, Pixel bottom) {
    return attenuate(blendOver(top, unpremultiply(bottom) | 0xFF000000), alphaOf(bottom));
}

} // namespace

void applyGlow(Bitmap& bitmap, const Glow& glow) {
    // Opacity that spreads further than half of the passes carry it cannot come back into the picture.
    const int nbOutwardPasses = glow.nbPasses / 2;
    const double spread = std::max({glow.blurX, glow.blurY, 1.0}) / 2 * nbOutwardPasses;
    const int margin = static_cast<int>(std::ceil(spread + std::abs(glow.distance))) + 1;
    Coverage outline = blurredOutline(bitmap, glow, margin);

    const Pixel color = premultiply(withAlpha(glow.color, glow.alpha));
    auto pixel = bitmap.editPixels().begin();
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x, ++pixel) {
            const int covered = outline.row(y + margin)[x + margin];
            const double amount = (glow.isInner ? 255 - covered : covered) * glow.strength;
            if (amount < 1)
                continue;
            const Pixel halo = attenuate(color, static_cast<unsigned>(std::min(amount + 0.5, 255.0)));
            *pixel = glow.isInner ? blendInside(halo, *pixel) : blendOver(*pixel, halo);
        }
    }
}

} // namespace platform
