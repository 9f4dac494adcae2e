#pragma once

#include "Studio.h"

namespace sheets {

/// A 7 x 7 board with holes, selected tiles, pattern marks and one of each special tile.
platform::Bitmap drawMockBoard(const Studio& studio, std::size_t theme);

} // namespace sheets
