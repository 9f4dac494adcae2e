/*
 * Checks how the tab-separated level table becomes missions and which tables are refused. Short
 * cell lists are turned into a one-row table, which is either read straight into a mission or
 * passed through the full check, whose message must name the level or line and the column. The
 * last test damages a sound table at random and expects a refusal or a board that can be built.
 */
#include "game/meta/LevelTable.h"

#include "platform/core/Strings.h"
#include "support/EnglishTest.h"
#include "support/Mutator.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using LevelTableTest = EnglishTest;

/// A table whose only row is level 0, written as "MOVES=20 MAP=5,5". Of two cells of one column, the later counts.
std::string tableOf(const std::string& cells) {
    // Header and row grow together, so names and values stay aligned. Cells are parted by spaces,
    // so a value cannot contain one, and a cell without an equals sign throws at the second part.
    std::string header = "LEVEL";
    std::string row = "0";
    for (const std::string& cell : splitWords(cells)) {
        header += '\t' + split(cell, "=").at(0);
        row += '\t' + split(cell, "=").at(1);
    }
    return header + '\n' + row + '\n';
}

// Goes round readLevelTable and its checks, so a test can look at one column without filling in a
// sound row.
MissionVO missionWith(const std::string& cells) {
    return missionOf(KlnCSV(tableOf(cells), {.fieldSeparator = "\t"}), 0);
}

std::string describeCollectList(const MissionVO& mission) {
    std::vector<std::string> entries;
    // Quantities are fetched with a bounds check: a list shorter than that of the types throws
    // instead of passing unnoticed.
    for (std::size_t i = 0; i < mission.collectType.size(); ++i)
        entries.push_back(std::to_string(mission.collectQty.at(i)) + ' ' + mission.collectType[i]);
    return join(entries, ", ");
}

// Gives the message of the refusal, or an empty string if the table is accepted. Another kind of
// exception is let through and fails the test.
std::string refusalOf(const std::string& table) {
    try {
        readLevelTable(table);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST_F(LevelTableTest, RequirementsDecideTheTypeAndTheCollectList) {
    // A collect list wins over a pattern, a pattern over tiles, and tiles over a score. Amounts
    // lose their fraction (7.9 gives 7), a word is skipped, and a negative amount is kept. The
    // last case lists the cells backwards to show that the order of the list does not follow that
    // of the columns.
    const struct {
        const char* cells;
        MissionType type;
        const char* collectList;
    } cases[] = {
        {"REQ_SCORE=", MissionType::None, ""},
        {"REQ_SCORE=1500", MissionType::NbPoints, ""},
        {"REQ_SCORE=1500 REQ_TILES=40", MissionType::NbTiles, ""},
        {"REQ_TILES=40 PATTERN=1,5", MissionType::HasPattern, ""},
        {"PATTERN=1,5 REQ_COL_1=10", MissionType::Collect, "10 ObjColor1"},
        {"REQ_SCORE=1500 REQ_COMBO=10", MissionType::Collect, "10 ObjCombos"},
        {"REQ_COL_0=-2 REQ_COL_1=many REQ_COL_2=7.9", MissionType::Collect, "-2 ObjColor0, 7 ObjColor2"},
        {"REQ_SCREWS=1 REQ_ANY=2 REQ_LOCKS=3 REQ_CB_7=4 REQ_COL_4=5 REQ_COMBO=6", MissionType::Collect,
         "6 ObjCombos, 5 ObjColor4, 4 ObjCombo7, 3 ObjLock, 2 ObjAnyComb, 1 ObjScrews"},
    };
    for (const auto& [cells, type, collectList] : cases) {
        const MissionVO mission = missionWith(cells);
        EXPECT_EQ(mission.missionType, type) << cells;
        EXPECT_EQ(describeCollectList(mission), collectList) << cells;
    }
    const MissionVO mission = missionWith("REQ_COL_4=5 REQ_COL_1=8");
    // The colours come in ascending order, not in that of the cells, and an unused place holds -1.
    EXPECT_THAT((std::array{mission.color1, mission.color2, mission.color3}), ElementsAre(1, 4, -1));
}

TEST_F(LevelTableTest, GridsAreReadByRowsAndSetTheSize) {
    // Commas part the cells of a row and underscores the rows.
    EXPECT_EQ(missionWith("MAP=4,2,3_0,1,21").map, Grid<int>::fromRows({{4, 2, 3}, {0, 1, 21}}));
    EXPECT_EQ(missionWith("MAP=5").map, Grid<int>(1, 1, 5));
    EXPECT_TRUE(missionWith("MAP=").map.isEmpty());

    // A map or a pattern overrides the 6 by 7 of the size columns, here with 3 by 2 and 1 by 2;
    // colours alone do not.
    const std::tuple<std::string, int, int> sizes[] = {
        {"", 6, 7}, {"MAP_COLORS=1,2", 6, 7}, {"MAP=5,5,5_5,5,5", 3, 2}, {"PATTERN=1_5", 1, 2}};
    for (const auto& [cells, nbCols, nbRows] : sizes) {
        const BoardSetup board = setupOf(missionWith("NB_COLS=6 NB_ROWS=7 " + cells));
        EXPECT_EQ(std::pair(board.nbCols, board.nbRows), std::pair(nbCols, nbRows)) << cells;
    }
}

TEST_F(LevelTableTest, ReadsLimitsFlagsStarsAndTheLessonInTheCurrentLanguage) {
    // Set before the mission is read, as the tutorial text is fetched in the language of that
    // moment.
    Locale::lang = Locale::FRENCH;
    const MissionVO mission =
        missionWith("MOVES=12.7 CHRONO=60 HAS_LOCK=FALSE HAS_ANY_CMB= STAR_RATIOS=40,80 TUTORIAL=TUTO_BOOSTER_1");
    EXPECT_EQ(mission.moves, 12);
    // A limit of moves makes the time limit void, even with CHRONO filled in.
    EXPECT_FALSE(mission.isTimed());
    // A flag counts as set when its cell holds anything, even FALSE; an empty cell clears it.
    EXPECT_TRUE(mission.hasLock);
    EXPECT_FALSE(mission.hasAnyComb);
    EXPECT_THAT(mission.starRatios, ElementsAre(40, 80));
    EXPECT_EQ(mission.tutorial, "Le booster COULEUR");
    EXPECT_EQ(mission.lesson.booster, BoosterType::OneColor);

    EXPECT_TRUE(missionWith("CHRONO=60").isTimed());
    for (const char* cells : {"", "TUTORIAL=", "TUTORIAL=0"})
        EXPECT_EQ(missionWith(cells).tutorial, "0") << cells;
}

TEST_F(LevelTableTest, RefusesARowByLevelAndColumn) {
    // Tutorial names must be judged even while no language has been chosen.
    Locale::lang = Locale::UNCHOSEN;
    constexpr const char* ACCEPTED = nullptr;
    // Each pair gives the cells laid over a sound row and the column the refusal must name. Many
    // cases sit on either side of a limit: five requirements pass and six do not, map code 22
    // passes and 23 does not. Cases on CHRONO first empty MOVES, which the base row fills.
    const std::pair<std::string, const char*> cases[] = {
        {"", ACCEPTED},
        {"MOVES= CHRONO=45", ACCEPTED},
        {"MOVES=-3", "MOVES"},
        {"MOVES=Infinity", "MOVES"},
        {"MOVES= CHRONO=1e9", "CHRONO"},
        {"REQ_SCORE=", "REQ_*"},
        {"REQ_COL_0=1 REQ_COL_1=1 REQ_COL_2=1 REQ_COL_3=1 REQ_COL_4=1", ACCEPTED},
        {"REQ_COL_0=1 REQ_COL_1=1 REQ_COL_2=1 REQ_COL_3=1 REQ_COL_4=1 REQ_LOCKS=1", "REQ_*"},
        // Sizes
        {"NB_COLS=", "NB_COLS"},
        {"NB_ROWS=100000", "NB_ROWS"},
        {"MAP=5,5,5,5,5,5,5,5,5,5,5,5,5", "MAP"},
        {"MAP=5,5_5", "MAP"},
        {"PATTERN=1_5,5", "PATTERN"},
        {"MAP=5,5_5,5 PATTERN=1,5", "PATTERN"},
        {"MAP=5,5_5,5 MAP_COLORS=1,2,3_1,2,3", "MAP_COLORS"},
        {"MAP_COLORS=1,2", "MAP_COLORS"},
        // Codes
        {"MAP=0,22 PATTERN=0,6 MAP_COLORS=0,7", ACCEPTED},
        {"MAP=5,23", "MAP"},
        {"MAP=5,-1", "MAP"},
        {"MAP=5,x", "MAP"},
        {"MAP=5,,5", "MAP"},
        {"MAP=5,99999999999", "MAP"},
        {"PATTERN=1,7", "PATTERN"},
        {"MAP=6,6_6,6", "MAP"},
        // Squares
        {"MAP=5,3,3_5,3,3", "MAP"},
        {"MAP=3,3_5,21 MAP_COLORS=0,0_3,3", "MAP_COLORS"},
        {"NB_COLS=2 NB_ROWS=2 MAP_COLORS=1,1_1,1", "MAP_COLORS"},
        {"MAP=5,5_5,7 MAP_COLORS=1,1_1,1", ACCEPTED},
        {"MAP=5,5_5,2 MAP_COLORS=1,1_1,1", ACCEPTED},
        // Lessons
        {"TUTORIAL=TUTO_SCORE_MOVES", ACCEPTED},
        {"TUTORIAL=TUTO_NOTHING", "TUTORIAL"},
        {"TUTORIAL=TUTO_COMBO_8", "TUTORIAL"},
        {"TUTORIAL=TUTO_COMBO_7 MAP=5,5,5_5,2,2_5,2,5", ACCEPTED},
        {"TUTORIAL=TUTO_COMBO_7 MAP=5,5,5_5,2,2", "MAP"},
        {"TUTORIAL=TUTO_COMBO_7 MAP=5,5,5_5,2,2_5,5,5", "MAP"},
        {"TUTORIAL=TUTO_COMBO_7 MAP=5,5,5_5,2,2_5,21,5 MAP_COLORS=5,5,5_5,5,5_5,2,5", "MAP"},
        {"TUTORIAL=TUTO_BOOSTER_2 MAP=5,5,5,5_5,5,5,7", ACCEPTED},
        {"TUTORIAL=TUTO_BOOSTER_2 MAP=5,5,5,5_5,5,5,6", "MAP"},
        {"TUTORIAL=TUTO_BOOSTER_0", "MAP"},
    };
    for (const auto& [cells, column] : cases) {
        // The case's cells come last, so they replace those of the base row with the same name.
        const std::string refusal = refusalOf(tableOf("MOVES=20 NB_COLS=6 NB_ROWS=6 REQ_SCORE=500 " + cells));
        // Compares pointers, which works because ACCEPTED is null and the column names are not.
        if (column == ACCEPTED)
            EXPECT_EQ(refusal, "") << cells;
        else
            EXPECT_THAT(refusal, HasSubstr("level 0, column " + std::string(column) + ':')) << cells;
    }
}

TEST_F(LevelTableTest, ARefusalQuotesAShortEscapedExcerptOfTheCell) {
    // Starts with characters that can reorder text or steer a terminal, followed by five million
    // letters, so both the escaping and the cut are put to the test.
    const std::string cell = "\u202E\x1B]0;owned\x07\u2066" + std::string(5'000'000, 'x');
    for (const char* column : {"MAP", "TUTORIAL"}) {
        const std::string refusal = refusalOf("LEVEL\tMOVES\t" + std::string(column) + "\n0\t20\t" + cell + "\n");
        EXPECT_THAT(refusal,
                    AllOf(HasSubstr("column " + std::string(column) + ':'),
                          HasSubstr(R"("\u202e\x1b]0;owned\x07\u2066xx)"), HasSubstr("x\"..."), Not(HasSubstr("\x1B")),
                          Not(HasSubstr("\x07")), Not(HasSubstr("\u202E")), Not(HasSubstr("\u2066"))));
        // Leaves room for the sentence and a short excerpt, far less than the cell.
        EXPECT_LT(refusal.size(), 200U) << column;
    }
}

/// Sound rows with these cells in the first column.
std::string tableNumbered(const std::vector<std::string>& numbers) {
    // Lines end in CR LF here, while tableOf uses LF alone, so both endings are covered.
    std::string table = "LEVEL\tMOVES\tMAP\tREQ_TILES\r\n";
    for (const std::string& number : numbers)
        table += number + "\t20\t5,5,5\t9\r\n";
    return table;
}

TEST_F(LevelTableTest, RefusesNumbersThatDoNotRunFromZero) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "level 0"},
        {{"1"}, "level 0"},
        {{"0", "1", "3"}, "level 2"},
        {{"0", "1", "1"}, "level 1"},
        {{"0", "2147483647"}, "level 1"},
        {{"0", "-1"}, "line 3"},
        {{"0", "1.5"}, "line 3"},
        {{"one"}, "line 2"},
        {{"0", "1e300"}, "line 3"},
    };
    for (const auto& [numbers, place] : cases)
        EXPECT_THAT(refusalOf(tableNumbered(numbers)), HasSubstr(place + ", column LEVEL:")) << join(numbers, " ");
    EXPECT_THAT(refusalOf(""), HasSubstr("level 0, column LEVEL:"));
}

TEST_F(LevelTableTest, RowsComeInAnyOrderUpToTheFirstEmptyLine) {
    // The table already ends with a line break, so the one added here makes an empty line. The row
    // after it, which would be level 3, is not read.
    const auto table = readLevelTable(tableNumbered({"2", "0", "1"}) + "\r\n3\tnotes");
    EXPECT_EQ(lastLevelOf(*table), 2);
    EXPECT_EQ(missionOf(*table, 2).nbTilesToKill, 9);
    EXPECT_THROW(missionOf(*table, 3), std::out_of_range);
}

TEST_F(LevelTableTest, ADamagedTableIsRefusedOrItsBoardCanBeBuilt) {
    const std::string sound =
        tableOf("MOVES=20 NB_COLS=4 NB_ROWS=3 REQ_LOCKS=2 STAR_RATIOS=40,80 TUTORIAL=TUTO_COMBO_7 "
                "MAP=6,5,21_7,2,2_5,2,5 MAP_COLORS=0,1,2_3,4,5_0,1,3 PATTERN=6,5,5_5,5,5_4,5,4");
    // The starting table must be accepted, or its mutations would mostly repeat one refusal.
    ASSERT_EQ(refusalOf(sound), "");
    for (const std::string& table : mutationsOf(sound, 2000)) {
        // Accepted tables go on to the drawing of starting tiles, so damage the checks miss shows
        // up there as an exception or an empty board.
        if (const std::string refusal = refusalOf(table); !refusal.empty())
            EXPECT_THAT(refusal, HasSubstr(", column "));
        else
            EXPECT_FALSE(drawStartingTiles(setupOf(missionOf(*readLevelTable(table), 0)), runtime.random()).isEmpty());
    }
}

} // namespace
} // namespace game
