#pragma once

#include "platform/gfx/Bitmap.h"

#include <filesystem>
#include <string>
#include <string_view>

// All throw std::runtime_error on failure.
namespace platform {

Bitmap decodePng(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);
void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

/// Draws an SVG document at the pixel size that its root element states.
Bitmap rasteriseSvg(std::string_view svg);

} // namespace platform
