#pragma once

#include "platform/core/JsonFwd.h"

#include <stdexcept>
#include <string>

namespace platform {

/// A member of this name at the top of a store belongs to its file: it is neither loaded nor written.
inline constexpr const char* CHECK_KEY = "check";

/// The bytes of a store's file for an object's text on one line: still JSON, with a check of the text as its last
/// member.
std::string withCheck(const std::string& text);

/// A file whose check holds, so that a game wrote it, but which this one cannot parse, such as one nested too deeply.
class UnfitStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The object that a file holds, exactly as it was written, checked or not, less any member of the check's name; it
/// tells which. Throws UnfitStore as above, and std::runtime_error for anything else.
Json readStoreFile(const std::string& bytes, bool& isChecked);

} // namespace platform
