#include "platform/gfx/ImageFiles.h"

#include "platform/core/FileSet.h"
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

// In memory, because SDL_image does not notice when a write to a file fails.
std::string encodePng(const Bitmap& bitmap) {
    // Room for pixels that do not compress at all, with the format's framing.
    std::string bytes(bitmap.pixels().size_bytes() * 3 / 2 + 4096, '\0');
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || IMG_SavePNG_RW(sdl::toSurface(bitmap).get(), stream.get(), SDL_FALSE) != 0)
        throw sdl::failure("Cannot encode a picture as PNG");
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Bitmap decodePng(std::string_view bytes) {
    return decode(bytes, "PNG");
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    writeFile(path, encodePng(bitmap));
}

Bitmap rasteriseSvg(std::string_view svg) {
    return decode(svg, "SVG");
}

} // namespace platform
