#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// The file of the installed font with that name, else of the device's usual sans-serif, else nothing.
std::optional<std::filesystem::path> findDeviceFont(std::string_view name);

} // namespace platform
