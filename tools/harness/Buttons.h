#pragma once

#include "harness/Survey.h"

namespace harness {

/// The reachable buttons with that label or that art, back to front.
std::vector<ButtonSighting> buttonsNamed(const std::string& labelOrArt);
/// Where to tap. Throws unless such a button can be reached.
platform::Point positionOfButton(const std::string& labelOrArt, std::size_t index = 0);

} // namespace harness
