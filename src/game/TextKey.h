#pragma once

#include <string_view>

namespace game {

/// Names a text. It is a type of its own so that a key cannot be drawn in place of its text.
struct TextKey {
    std::string_view name;
};

#define TEXT_KEY(name) inline constexpr TextKey name{#name};
#include "game/TextKeys.inc"
#undef TEXT_KEY

} // namespace game
