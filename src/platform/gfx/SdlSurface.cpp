#include "platform/gfx/SdlSurface.h"

#include <algorithm>

namespace platform::sdl {

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

SDL_RWops* streamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Bitmap toBitmap(SDL_Surface& surface) {
    const Surface argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        throw failure("Cannot convert a picture");
    Bitmap bitmap(argb->w, argb->h);
    const auto* colors = static_cast<const Argb*>(argb->pixels);
    std::transform(colors, colors + bitmap.pixels().size(), bitmap.editPixels().begin(), premultiply);
    return bitmap;
}

Surface toSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw failure("Cannot copy a picture");
    std::ranges::transform(bitmap.pixels(), static_cast<Argb*>(surface->pixels), unpremultiply);
    return surface;
}

} // namespace platform::sdl
