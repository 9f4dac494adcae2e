/*
 * Gives the mission counters names, so that an objective can find its count from text. Both
 * lookups go through one list, built anew on each call from the current values, so the names are
 * defined in a single place.
 */
#include "game/meta/UpdateMissionVO.h"

#include <span>
#include <stdexcept>

namespace game {
namespace {

constexpr std::string_view COLLECT_TYPE_PREFIX = "Obj";

} // namespace

std::vector<UpdateMissionVO::Counter> UpdateMissionVO::counters() const {
    std::vector<Counter> all;
    const auto addEach = [&](const std::string& name, std::span<const int> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            all.push_back({name + std::to_string(i), values[i]});
    };
    addEach("nbColor", nbColor);
    addEach("nbCombo", nbCombo);
    all.insert(all.end(), {{"nbLock", nbLock},
                           {"nbAnyComb", nbAnyComb},
                           {"nbScrews", nbScrews},
                           {"nbCombos", nbCombos},
                           {"nbTiles", nbTiles},
                           {"score", score}});
    return all;
}

int UpdateMissionVO::counter(std::string_view name) const {
    for (const Counter& candidate : counters())
        if (candidate.name == name)
            return candidate.value;
    throw std::out_of_range("No mission counter is named " + std::string(name));
}

int UpdateMissionVO::collected(std::string_view collectType) const {
    // Drops as many characters as the prefix has, without comparing them: "ObjColor3" becomes
    // "nbColor3". Either a text shorter than three characters or a name that matches no counter
    // ends in std::out_of_range.
    return counter("nb" + std::string(collectType.substr(COLLECT_TYPE_PREFIX.size())));
}

} // namespace game
