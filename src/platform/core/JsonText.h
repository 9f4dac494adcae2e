#pragma once

#include "platform/core/JsonFwd.h"

#include <string>
#include <string_view>

namespace platform {

/// Reads an object from outside the program. Throws std::runtime_error, which never quotes the text, for anything else
/// and for nesting so deep that copying or writing it could overflow the stack.
Json parseJsonObject(std::string_view text);
/// On one line. Malformed UTF-8 is replaced instead of refused.
std::string toJsonText(const Json& value);

} // namespace platform
