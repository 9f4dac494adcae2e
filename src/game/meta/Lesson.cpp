/*
 * Recognises what a tutorial text stands for, and looks up the cells that its lesson needs. `read`
 * goes from the narrow tests to the broad one: the mark for no tutorial, two kinds of identifier,
 * the known prose, and last any other text. The kind it settles on then tells `targets` which
 * table to use, and whether the key is the number from the text or the booster.
 */
#include "game/meta/Lesson.h"

#include "platform/core/Strings.h"

#include <map>

namespace game {
namespace {

using Kind = Lesson::Kind;
using Demonstration = Lesson::Demonstration;
using TargetsByNumber = std::map<int, CellList>;

/// The texts that stand for more than their words.
constexpr std::pair<TextKey, Lesson> LESSONS_BY_TEXT[] = {
    {TUTO_PATTERN, {.kind = Kind::Pattern}},
    {TUTO_FIRST, {.kind = Kind::Demonstration, .demonstration = Demonstration::First}},
    {TUTO_ANY_COMBO, {.kind = Kind::Demonstration, .demonstration = Demonstration::AnyCombo}},
    {TUTO_LOCK, {.kind = Kind::Demonstration, .demonstration = Demonstration::Lock}},
    {TUTO_SCREW, {.kind = Kind::Demonstration, .demonstration = Demonstration::Screw}},
    {TUTO_COMBO, {.kind = Kind::Demonstration, .demonstration = Demonstration::Combo}},
    {TUTO_BOOSTER_0, {.kind = Kind::Booster, .booster = BoosterType::Line}},
    {TUTO_BOOSTER_1, {.kind = Kind::Booster, .booster = BoosterType::OneColor}},
    {TUTO_BOOSTER_2, {.kind = Kind::Booster, .booster = BoosterType::DelOne}},
};

const TargetsByNumber COMBO_TARGETS = {
    {2, {{0, 4}, {0, 5}, {1, 5}}}, {3, {{2, 1}, {3, 1}, {3, 2}}}, {4, {{1, 3}, {2, 2}, {3, 1}}},
    {5, {{2, 1}, {3, 2}, {4, 3}}}, {6, {{4, 4}, {4, 5}, {3, 5}}}, {7, {{1, 1}, {1, 2}, {2, 1}}},
};
const TargetsByNumber FORCED_TARGETS = {
    {0, {{0, 2}, {1, 2}, {2, 2}}},
    {1, {{0, 4}, {1, 4}, {4, 4}}},
    {2, {{0, 4}, {1, 3}, {2, 2}}},
};
// Keyed by `indexOf` the booster, not by the number in the text, so the keys must follow the order
// of `BoosterType`: 0 is `Line`, 1 `OneColor`, 2 `DelOne`.
const TargetsByNumber BOOSTER_TARGETS = {{0, {{2, 2}}}, {1, {{3, 1}}}, {2, {{3, 1}}}};

CellList targetsIn(const TargetsByNumber& table, int number) {
    // The test keeps `at` from throwing for a number that has no entry, such as combo 1.
    return table.contains(number) ? table.at(number) : CellList();
}

int numberAtEndOf(std::string_view text) {
    // "TUTO_FORCED_2" gives 2. Without a "_", `rfind` returns `npos`, and adding 1 wraps round to
    // 0, so the whole text is tried as a number.
    return parseNumber<int>(text.substr(text.rfind('_') + 1)).value_or(0);
}

} // namespace

Lesson Lesson::read(std::string_view tutorial, int language) {
    if (tutorial == NO_TUTORIAL)
        return {};
    const int number = numberAtEndOf(tutorial);
    if (tutorial.find("comboUnlocked") != std::string_view::npos)
        return {.kind = Kind::ComboUnlocked, .number = number};
    if (tutorial.starts_with("TUTO_FORCED"))
        return {.kind = Kind::ForcedMove, .number = number};
    // The whole text must match exactly. The entry is returned as it stands, so its `number` stays
    // 0.
    for (const auto& [key, lesson] : LESSONS_BY_TEXT)
        if (tutorial == Locale::text(key, language))
            return lesson;
    return {.kind = Kind::Text, .number = number};
}

CellList Lesson::targets() const {
    switch (kind) {
    case Kind::ComboUnlocked:
        return targetsIn(COMBO_TARGETS, number);
    case Kind::ForcedMove:
        return targetsIn(FORCED_TARGETS, number);
    case Kind::Booster:
        return targetsIn(BOOSTER_TARGETS, indexOf(booster));
    default:
        return {};
    }
}

} // namespace game
