#pragma once

#include "Studio.h"

#include <regex>

namespace sheets {

/// Every frame that a theme gives the symbols whose names match, each over its name. Nothing when there is none.
std::optional<platform::Bitmap> drawContactSheet(Studio& studio, std::size_t theme, const std::regex& filter);

} // namespace sheets
