#pragma once

#include "platform/gfx/Bitmap.h"

#include <filesystem>
#include <string_view>

// All three throw std::runtime_error on failure.
namespace platform {

Bitmap decodePng(std::string_view bytes);
void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

/// Draws an SVG document at the pixel size that its root element states.
Bitmap rasteriseSvg(std::string_view svg);

} // namespace platform
