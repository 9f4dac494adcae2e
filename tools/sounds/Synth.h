#pragma once

#include "Recipe.h"
#include "platform/audio/Waveform.h"

namespace sounds {

/// The same recipe always gives the same samples. They begin and end at silence.
platform::Waveform synthesise(const Recipe& recipe);

} // namespace sounds
