#pragma once

#include "harness/HeadlessGame.h"

#include <iosfwd>

namespace harness {

/// Reads commands, one a line, and answers each with a line of JSON, until the input ends or the game exits. A command
/// that cannot be carried out is answered as such; an error inside the game is thrown. docs/driver.md lists them.
void drive(HeadlessGame& game, std::istream& commands, std::ostream& answers);

} // namespace harness
