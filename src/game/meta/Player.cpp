#include "game/meta/Player.h"

namespace game {

int& Player::nbBooster(BoosterType type) {
    return *std::array{&nbBoosterLine, &nbBoosterOneColor, &nbBoosterDelOne}.at(indexOf(type));
}

bool& Player::hasSeenTutoBooster(BoosterType type) {
    return *std::array{&hasSeenTutoBoosterLine, &hasSeenTutoBoosterOneColor, &hasSeenTutoBoosterDelOne}.at(
        indexOf(type));
}

int Player::levelState(int level) const {
    const auto found = levelStates.find(levelKey(level));
    return found == levelStates.end() ? LEVEL_LOCKED : found->second;
}

void Player::setLevelState(int level, int state) {
    if (const auto found = levelStates.find(levelKey(level)); found != levelStates.end())
        found->second = state;
}

} // namespace game
