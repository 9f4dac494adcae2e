#include "platform/gfx/ImageFiles.h"

#include "platform/gfx/SdlSurface.h"

#include <SDL_image.h>

namespace platform {
namespace {

Bitmap decode(std::string_view bytes, const char* format) {
    const sdl::Surface surface(IMG_LoadTyped_RW(sdl::streamOver(bytes), SDL_TRUE, format));
    if (!surface)
        throw sdl::failure(std::string("Cannot read a picture as ") + format);
    return sdl::toBitmap(*surface);
}

} // namespace

Bitmap decodePng(std::string_view bytes) {
    return decode(bytes, "PNG");
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (IMG_SavePNG(sdl::toSurface(bitmap).get(), path.c_str()) != 0)
        throw sdl::failure("Cannot write " + path.string());
}

Bitmap rasteriseSvg(std::string_view svg) {
    return decode(svg, "SVG");
}

} // namespace platform
