/*
 * Works out which combos a level needs and which ones a player owns by then, and fits them into a
 * deck. The usual deck is filled from the owned combos first, then adjusted to the needs of the
 * level.
 */
#include "bot/Decks.h"

#include "game/tilemap/rules/ComboShapes.h"

#include <algorithm>

namespace bot {

using namespace game;

// Goes through the combo numbers in rising order, so the result is sorted and has no duplicates
// even when many tiles ask for the same combo.
std::vector<int> combosNeededBy(const MissionVO& mission) {
    const CellList cells = mission.map.cellsByRow();
    std::vector<int> combos;
    for (int combo = 0; combo < NB_COMBOS; ++combo) {
        const bool isTaught = mission.lesson.kind == Lesson::Kind::ComboUnlocked && mission.lesson.number == combo;
        const auto asksForIt = [&](Cell cell) { return mission.map[cell] == cellCode::COMBO_ONLY + combo; };
        if (isTaught || std::ranges::any_of(cells, asksForIt))
            combos.push_back(combo);
    }
    return combos;
}

// Empty slots are filled first, then spare combos give way from the last slot backwards. A combo
// just placed is needed, so it is not pushed out again. When no slot is empty or spare, the combo
// is left out.
DeckSlots chooseDeck(const MissionVO& mission, DeckSlots deck) {
    const std::vector<int> needed = combosNeededBy(mission);
    const auto isSpare = [&](int combo) { return std::ranges::count(needed, combo) == 0; };
    for (const int combo : needed) {
        if (std::ranges::count(deck, combo) > 0)
            continue;
        if (const auto empty = std::ranges::find(deck, NO_COMBO); empty != deck.end())
            *empty = combo;
        else if (const auto spare = std::find_if(deck.rbegin(), deck.rend(), isSpare); spare != deck.rend())
            *spare = combo;
    }
    return deck;
}

std::vector<int> combosOwnedAt(const KlnCSV& table, int level) {
    std::vector<int> combos = {CB_HORIZONTAL, CB_VERTICAL};
    for (int earlier = 0; earlier <= level; ++earlier)
        if (const Lesson lesson = missionOf(table, earlier).lesson; lesson.kind == Lesson::Kind::ComboUnlocked)
            combos.push_back(lesson.number);
    return combos;
}

DeckSlots usualDeckAt(const KlnCSV& table, int level, std::optional<int> newestIn) {
    std::vector<int> owned = combosOwnedAt(table, level);
    DeckSlots deck;
    // With a, b, c, d, e owned and slot 1, e overwrites b and the cut below leaves a, e, c, d.
    // While everything still fits, the slot is ignored.
    if (newestIn && owned.size() > deck.size())
        owned.at(*newestIn) = owned.back();
    // Cuts a long list to the deck's size and pads a short one with empty slots.
    owned.resize(deck.size(), NO_COMBO);
    std::ranges::copy(owned, deck.begin());
    return chooseDeck(missionOf(table, level), deck);
}

} // namespace bot
