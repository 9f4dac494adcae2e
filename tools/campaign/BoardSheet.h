#pragma once

#include "bot/Arena.h"

namespace campaign {

/// The opening boards of those levels, each with its number, as near to a square as their count allows.
platform::Bitmap drawBoardSheet(bot::Arena& arena, int firstLevel, int lastLevel);

} // namespace campaign
