#pragma once

namespace platform {}

/// kiln, the application framework: screens, clips, texts, widgets, particles, sounds, ads and the save. It knows
/// nothing of the game, and is written in the platform's vocabulary.
namespace kiln {
using namespace platform;
} // namespace kiln
