#pragma once

#include "Studio.h"

namespace sheets {

/// The colour-blind tiles without their hues, a row per theme: bare, then under each mark that keeps the colour.
platform::Bitmap drawGreyscaleSheet(const Studio& studio);

} // namespace sheets
