#pragma once

#include "kiln/Kiln.h"

/// The game itself, written in the vocabulary of kiln and of the platform.
namespace game {
using namespace kiln;
} // namespace game
