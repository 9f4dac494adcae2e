#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Only declared here, because the definition (Json.h) is slow to compile: headers include this file instead.
using Json = nlohmann::json;

} // namespace platform
