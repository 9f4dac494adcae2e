#pragma once

#include <functional>
#include <string>
#include <vector>

namespace harness {

/// What switches to the screen of that class, given its one argument or none. Throws std::invalid_argument for an
/// unknown class or an argument that it cannot take.
std::function<void()> screenOpener(const std::string& className, const std::string& argument = "");
/// Every class that it knows.
std::vector<std::string> screenNames();

} // namespace harness
