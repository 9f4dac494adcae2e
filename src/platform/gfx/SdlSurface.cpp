/*
 * Converts between SDL's surfaces with straight alpha and the platform's premultiplied Bitmap, one
 * 32-bit pixel at a time. toBitmap() multiplies the colours by their alpha on the way in, and
 * toSurface() undoes that on the way out.
 */
#include "platform/gfx/SdlSurface.h"

#include <algorithm>

namespace platform::sdl {
namespace {

Pixel fromAbgr(std::uint32_t abgr) {
    // Alpha and green stay in place while red and blue change sides: 0x80332211 becomes
    // 0x80112233.
    const Argb color = (abgr & 0xFF00FF00) | (abgr >> 16 & 0xFF) | (abgr & 0xFF) << 16;
    // An opaque colour is the same in both forms, so it skips the multiplication.
    return alphaOf(color) == 255 ? color : premultiply(color);
}

Bitmap copyOf(const SDL_Surface& surface, auto toPixel) {
    Bitmap bitmap(surface.w, surface.h);
    const auto* colors = static_cast<const std::uint32_t*>(surface.pixels);
    // Reads width times height pixels in one run, so the rows must follow each other without
    // padding.
    std::transform(colors, colors + bitmap.pixels().size(), bitmap.editPixels().begin(), toPixel);
    return bitmap;
}

} // namespace

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

SDL_RWops* streamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Bitmap toBitmap(SDL_Surface& surface) {
    // What the SVG rasteriser gives. SDL takes longer to convert it than the drawing took.
    if (surface.format->format == SDL_PIXELFORMAT_ABGR8888 && surface.pitch == surface.w * 4)
        return copyOf(surface, [](std::uint32_t abgr) { return fromAbgr(abgr); });
    const Surface argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        throw failure("Cannot convert a picture");
    return copyOf(*argb, premultiply);
}

Surface toSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw failure("Cannot copy a picture");
    std::ranges::transform(bitmap.pixels(), static_cast<Argb*>(surface->pixels), unpremultiply);
    return surface;
}

} // namespace platform::sdl
