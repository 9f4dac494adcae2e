/*
 * Loads the level table and refuses it whole at the first fault, so a table that gets through has
 * exactly one checked row for each level from 0 to the last. `rowsByLevel` rejects bad and
 * repeated numbers, and `readLevelTable` then walks the levels to find gaps and to check each row.
 * Column faults end in `refuse`, which adds the place. `missionOf` later builds a single mission
 * from the accepted table.
 */
#include "game/meta/LevelTable.h"

#include "game/meta/ColumnError.h"
#include "game/meta/MissionCheck.h"

namespace game {
namespace {

constexpr const char* NUMBER_COLUMN = "LEVEL";

[[noreturn]] void refuse(const std::string& place, const ColumnError& error) {
    throw std::runtime_error("Level table, " + place + ", " + error.what());
}

std::string describeLevel(int level) {
    return "level " + std::to_string(level);
}

// The map points into the table's own records, so it must not outlive the table.
std::map<int, const CsvRecord*> rowsByLevel(const KlnCSV& table) {
    std::map<int, const CsvRecord*> rows;
    for (const CsvRecord& row : table.records()) {
        const int level = row[NUMBER_COLUMN].toInt();
        // Every row before this one is in `rows`, and the header is line 1.
        if (level < 0 || level != row[NUMBER_COLUMN].toNumber())
            refuse("line " + std::to_string(rows.size() + 2), {NUMBER_COLUMN, "there is no whole number from 0 up"});
        if (!rows.emplace(level, &row).second)
            refuse(describeLevel(level), {NUMBER_COLUMN, "two rows have this number"});
    }
    return rows;
}

void checkRow(int level, const CsvRecord& row) {
    try {
        // The mission is built only to be checked. A `ColumnError` from building it is caught like
        // one from the check, and gains the level's number.
        checkMission(MissionVO(row, Locale::ENGLISH));
    } catch (const ColumnError& error) {
        refuse(describeLevel(level), error);
    }
}

} // namespace

std::shared_ptr<KlnCSV> readLevelTable(std::string_view text) {
    auto table = std::make_shared<KlnCSV>(text, CsvFormat{.fieldSeparator = "\t"});
    const std::map<int, const CsvRecord*> rows = rowsByLevel(*table);
    const int lastLevel = lastLevelOf(*table);
    // Counts the levels instead of walking the rows, which is what finds a gap: with rows 0, 1 and
    // 3, it stops at level 2.
    for (int level = 0; level <= lastLevel; ++level) {
        if (!rows.contains(level))
            refuse(describeLevel(level), {NUMBER_COLUMN, "no row has this number"});
        checkRow(level, *rows.at(level));
    }
    return table;
}

int lastLevelOf(const KlnCSV& table) {
    return static_cast<int>(table.getMaxInField(NUMBER_COLUMN));
}

MissionVO missionOf(const KlnCSV& table, int level) {
    const CsvRecord& row = table.getLineAt(NUMBER_COLUMN, level);
    // The lookup answers an unknown level with an empty record, which must be caught before a
    // mission is built from it.
    if (row.isEmpty())
        throw std::out_of_range("there is no " + describeLevel(level));
    return MissionVO(row);
}

} // namespace game
