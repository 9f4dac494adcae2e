#pragma once

#include "game/meta/Lesson.h"
#include "game/tilemap/rules/BoardSetup.h"

namespace kiln {
class CsvRecord;
}

namespace game {

/// What wins a level. A row that asks for several things has the first of these that applies.
enum class MissionType { None, Collect, HasPattern, NbTiles, NbPoints };

/// One row of the level table, ready to play. docs/levels.md explains the columns.
struct MissionVO {
    // The collect types. Each is also the name of its icon.
    static constexpr const char* COMBOS = "ObjCombos";
    static constexpr std::array COLOR = {"ObjColor0", "ObjColor1", "ObjColor2", "ObjColor3", "ObjColor4"};
    static constexpr std::array COMBO = {"ObjCombo0", "ObjCombo1", "ObjCombo2", "ObjCombo3",
                                         "ObjCombo4", "ObjCombo5", "ObjCombo6", "ObjCombo7"};
    static constexpr const char* LOCK = "ObjLock";
    static constexpr const char* ANY_COMB = "ObjAnyComb";
    static constexpr const char* SCREWS = "ObjScrews";
    /// Icons only: they stand in for COLOR in colour-blind mode.
    static constexpr std::array COLOR_DALTO = {"ObjColorDalto0", "ObjColorDalto1", "ObjColorDalto2", "ObjColorDalto3",
                                               "ObjColorDalto4"};

    MissionVO() = default;
    /// Throws ColumnError for a grid that cannot be read and for an unknown tutorial key.
    explicit MissionVO(const CsvRecord& row, int language = Locale::lang);

    bool isTimed() const { return moves <= 0; }

    /// In seconds.
    int chrono = 0;
    int moves = 0;

    int nbCols = 0;
    int nbRows = 0;
    /// Each is empty when the row has no such grid.
    Grid<int> map;
    Grid<int> mapColors;
    Grid<int> pattern;
    /// Whether refills bring any-combo tiles, and locks.
    bool hasAnyComb = false;
    bool hasLock = false;

    int scoreToReach = 0;
    int nbTilesToKill = 0;
    int combosToMake = 0;
    /// By colour.
    std::array<int, COLOR.size()> nbTileToKill = {};
    /// Combo-only tiles to clear, by combo id.
    std::array<int, COMBO.size()> nbComboToMake = {};
    int locksToKill = 0;
    int anyCombToKill = 0;
    int screwsToKill = 0;

    MissionType missionType = MissionType::None;
    /// What to collect and how many of each, in the order shown.
    std::vector<std::string> collectType;
    std::vector<int> collectQty;
    /// The first three colours to collect; -1 where there are fewer.
    int color1 = -1;
    int color2 = -1;
    int color3 = -1;

    /// As written: the star bar has its own values for a score of 0 and for fewer than two percentages.
    int fullStarScore = 0;
    std::vector<int> starRatios;

    /// The lesson's text or command word, and what it means.
    std::string tutorial = Lesson::NO_TUTORIAL;
    Lesson lesson;

private:
    void readRequirements(const CsvRecord& row);
    int readCollectEntry(const CsvRecord& row, const std::string& column, const char* type);
    void noteFirstColors();
    MissionType decideType() const;
};

/// A level's board has the size of its map or pattern; with neither, it is nbCols by nbRows.
BoardSetup setupOf(const MissionVO& mission);

} // namespace game
