#pragma once

#include "game/Game.h"

#include <array>
#include <string>

namespace game {

/// In the order of the booster bar and of the pack prices.
enum class BoosterType { Line, OneColor, DelOne };

inline constexpr std::array BOOSTER_TYPES = {BoosterType::Line, BoosterType::OneColor, BoosterType::DelOne};

constexpr int indexOf(BoosterType type) {
    return static_cast<int>(type);
}

/// The word that ends the names of the booster's art, texts and saved fields.
inline std::string nameOf(BoosterType type) {
    return std::array{"Line", "OneColor", "DelOne"}.at(indexOf(type));
}

} // namespace game
