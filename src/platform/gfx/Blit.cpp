#include "platform/gfx/Blit.h"

#include "platform/core/Handle.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace platform::blit {
namespace {

using Image = Handle<pixman_image_t, pixman_image_unref>;

/// pixman's 16.16 numbers overflow when a source is shrunk further than this; by then there is nothing to see.
constexpr double MAX_SHRINK = 2000;

Image wrap(const Pixel* pixels, Size size) {
    // pixman has no const images; it writes only to the one passed as the destination.
    const int stride = size.width * static_cast<int>(sizeof(Pixel));
    return Image(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, size.width, size.height, const_cast<Pixel*>(pixels), stride));
}

Image opacityMask(double opacity) {
    if (opacity >= 1)
        return nullptr;
    const pixman_color_t color{0, 0, 0, static_cast<std::uint16_t>(opacity * 0xFFFF)};
    return Image(pixman_image_create_solid_fill(&color));
}

double nearestPixel(double value) {
    return std::floor(value + 0.5);
}

Rect onWholePixels(const Rect& rect) {
    return Rect::fromEdges(nearestPixel(rect.x), nearestPixel(rect.y), nearestPixel(rect.right()),
                           nearestPixel(rect.bottom()));
}

bool isTranslation(const Matrix& matrix) {
    constexpr double TOLERANCE = 1e-4;
    return std::max({std::abs(matrix.a - 1), std::abs(matrix.b), std::abs(matrix.c), std::abs(matrix.d - 1)}) <
           TOLERANCE;
}

Point snappedOrigin(const Matrix& matrix) {
    return {nearestPixel(matrix.tx), nearestPixel(matrix.ty)};
}

/// Makes the image read through the inverse of the matrix, with the target's pixel `origin` as its (0, 0).
bool setSampling(pixman_image_t* image, const DrawOptions& options, Point origin) {
    const auto inverse = options.matrix.inverted();
    if (!inverse)
        return false;
    const auto [a, b, c, d, tx, ty] = Matrix::translation(origin).then(*inverse);
    if (std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)}) > MAX_SHRINK)
        return false;

    const pixman_f_transform exact{{{a, c, tx}, {b, d, ty}, {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact))
        return false;
    pixman_image_set_transform(image, &fixed);
    pixman_image_set_filter(image, options.isSmoothed ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // A stretched picture keeps hard edges, so that it meets its neighbours; a turned one needs soft ones.
    pixman_image_set_repeat(image, options.matrix.isAxisAligned() ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    return true;
}

void composite(const Canvas& target, const Bitmap& source, const DrawOptions& options, double opacity,
               const Rect& area) {
    const Image image = wrap(source.pixels().data(), source.size());
    Point origin = snappedOrigin(options.matrix);
    if (source.size() == Size{1, 1} && options.matrix.isAxisAligned()) {
        // pixman fills fastest from a lone repeating pixel.
        pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_NORMAL);
        origin = area.topLeft();
    } else if (!isTranslation(options.matrix)) {
        // Sampling starts from the same pixel whatever the clip, so a partial repaint matches a full one exactly.
        origin = footprint(source.size(), {.matrix = options.matrix}).intersected(target.rect()).topLeft();
        if (!setSampling(image.get(), options, origin))
            return;
    }
    pixman_image_composite32(options.blend == Blend::Erase ? PIXMAN_OP_OUT_REVERSE : PIXMAN_OP_OVER, image.get(),
                             opacityMask(opacity).get(), wrap(target.pixels, target.size).get(), area.x - origin.x,
                             area.y - origin.y, 0, 0, area.x, area.y, area.width, area.height);
}

} // namespace

Rect footprint(Size source, const DrawOptions& options) {
    Rect area = Rect::fromSize(source);
    if (isTranslation(options.matrix))
        area = Matrix::translation(snappedOrigin(options.matrix)).applyToRect(area);
    else if (options.matrix.isAxisAligned())
        area = onWholePixels(options.matrix.applyToRect(area));
    else
        area = options.matrix.applyToRect(area.inflated(0.5)).roundedOut();
    return options.clip ? area.intersected(onWholePixels(*options.clip)) : area;
}

void fill(const Canvas& target, const Rect& area, Pixel pixel) {
    const Rect inside = target.rect().intersected(onWholePixels(area));
    pixman_fill(target.pixels, target.size.width, 32, inside.x, inside.y, inside.width, inside.height, pixel);
}

void draw(const Canvas& target, const Bitmap& source, const DrawOptions& options) {
    const Rect area = target.rect().intersected(footprint(source.size(), options));
    if (area.isEmpty())
        return;

    const double opacity = options.color.alphaMultiplier;
    const bool onlyFades = options.color == ColorTransform{.alphaMultiplier = opacity} && opacity <= 1;
    if (!onlyFades || source.pixels().data() == target.pixels) {
        Bitmap recolored = source;
        recolored.transformColors(options.color);
        composite(target, recolored, options, 1, area);
    } else if (opacity > 0) {
        composite(target, source, options, opacity, area);
    }
}

} // namespace platform::blit
