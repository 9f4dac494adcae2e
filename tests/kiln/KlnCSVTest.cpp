/*
 * Checks how CsvCell types a single text, and how KlnCSV reads, searches, filters and sorts a
 * table of such cells. The range tests pass selected records through idsOf, so that both the
 * choice and the order of rows show as plain IDs. The last test has no expected answers for its
 * mutated input, so it compares one lookup with another.
 */
#include "kiln/utils/KlnCSV.h"

#include "support/Mutator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiln {
namespace {

using Texts = CsvCell::Texts;

// The rows mix both line ends, a fifth cell without a column, a row with an ID alone and a text
// ID. Row 99 stands behind the empty line, so finding it would show that reading went too far.
const std::string TABLE = "ID;FROM;TO;NAME\r\n"
                          "7;10;20;seven\r\n"
                          "2;9;40;two;ignored\n"
                          "30;100;15;a,b\n"
                          "4\n"
                          "word;-1;-2;\n"
                          "\n"
                          "99;0;0;never read\n";

std::vector<int> idsOf(const KlnCSV::Lines& lines) {
    std::vector<int> ids;
    for (const CsvRecord* line : lines)
        ids.push_back((*line)["ID"].toInt());
    return ids;
}

TEST(CsvCell, TypesAndConvertsEachKindOfText) {
    // Numbers beyond the int range stop at its ends, and fractions are cut toward zero, so -1.5
    // gives -1.
    const struct {
        std::string source;
        CsvCell cell;
        std::string text;
        int whole;
        bool flag;
    } cases[] = {
        {"", {0.0}, "0", 0, false},
        {" ", {0.0}, "0", 0, false},
        {" 12 ", {12.0}, "12", 12, true},
        {"-1.50", {-1.5}, "-1.5", -1, true},
        {"+.5e6", {500000.0}, "500000", 500000, true},
        {"0x1F", {31.0}, "31", 31, true},
        {"1e30", {1e30}, "1e+30", INT32_MAX, true},
        {"1e-999", {0.0}, "0", 0, false},
        {"1e999", {HUGE_VAL}, "Infinity", INT32_MAX, true},
        {"-Infinity", {-HUGE_VAL}, "-Infinity", INT32_MIN, true},
        {"4,2,4_2", {Texts{"4", "2", "4_2"}}, "4,2,4_2", 0, true},
        {" a,", {Texts{" a", ""}}, " a,", 0, true},
    };
    for (const auto& expected : cases) {
        const CsvCell cell = CsvCell::parse(expected.source);
        EXPECT_EQ(cell, expected.cell) << expected.source;
        EXPECT_EQ(std::tuple(cell.toText(), cell.toInt(), cell.toFlag()),
                  std::tuple(expected.text, expected.whole, expected.flag));
    }
    for (const std::string text : {"FALSE", "inf", "nan", "--1", "-", ".", "1e", "12 px", "0x", "0x1.8", "4_2"})
        EXPECT_EQ(CsvCell::parse(text), CsvCell{text}) << text;
}

TEST(KlnCSV, ReadsUpToTheFirstEmptyLineAndFindsByValue) {
    const KlnCSV table(TABLE);
    EXPECT_EQ(table.records().size(), 5);
    EXPECT_EQ(table.getLineAt("ID", "7")["NAME"].toText(), "seven");
    EXPECT_EQ(table.getValueAt("TO", "ID", 2)->toNumber(), 40);
    EXPECT_FALSE(table.getLineAt("ID", 4)["FROM"].hasValue());
    EXPECT_EQ(table.getMaxInField("ID"), 30);

    EXPECT_TRUE(table.getLineAt("ID", 99).isEmpty());
    EXPECT_FALSE(table.getLineAt("ID", 99)["ID"].toFlag());
    // Row 4 has no FROM cell, and a missing cell must not match 0.
    EXPECT_TRUE(table.getLineAt("FROM", 0).isEmpty());
    EXPECT_EQ(table.getValueAt("TO", "ID", 99), nullptr);
    // The maximum never falls below 0, even when the column holds just -3 and -1.
    EXPECT_EQ(KlnCSV("A\n-3\n-1").getMaxInField("A"), 0);
    EXPECT_TRUE(KlnCSV("").records().empty());
}

TEST(KlnCSV, SelectsAndSortsRanges) {
    const KlnCSV table(TABLE);
    const KlnCSV::Lines lines = table.getLinesWithPropertyBetween("FROM", 9, 100);
    EXPECT_EQ(idsOf(lines), (std::vector{2, 7, 30}));
    // Row 2 fails on its TO of 40 and the text row on its FROM of -1; the rest sort by FROM, 100
    // before 10.
    EXPECT_EQ(idsOf(table.getLinesBetweenValues("FROM", 0, "TO", 20, KlnCSV::NUMERIC | KlnCSV::DESCENDING)),
              (std::vector{30, 7}));
    // Without NUMERIC the values sort as text, which puts 100 before 9.
    EXPECT_EQ(table.getValuesWithPropertyBetween("FROM", 0, 100, 0), (std::vector<double>{10, 100, 9}));
    EXPECT_EQ(idsOf(KlnCSV::cleanFromValuesBetween(lines, "FROM", 50, "TO", 20)), (std::vector{7, 30}));
}

TEST(KlnCSV, FollowsItsFormat) {
    // With two columns of the same name, the later cell wins.
    EXPECT_EQ(KlnCSV("A\tA\n1\t2", {.fieldSeparator = "\t"}).getMaxInField("A"), 2);
    // Without a header, columns are named by their index from 0.
    EXPECT_EQ(KlnCSV("1\n2;3", {.hasHeader = false}).getLineAt("1", 3)["0"].toInt(), 2);

    const KlnCSV objects("ID;LIST;BAD\n1;{a:1, b:2},{a:3, b:4};{a:x, b}", {.isArrayOfObjects = true});
    const CsvRecord& line = objects.getLineAt("ID", 1);
    EXPECT_EQ(line["LIST"], (CsvCell{CsvCell::NumberRecords{{{"a", 1}, {"b", 2}}, {{"a", 3}, {"b", 4}}}}));
    EXPECT_EQ(line["BAD"].toText(), "{a:NaN, b}:NaN}");
}

TEST(KlnCSV, AnyBytesGiveATableWhoseLookupsAgree) {
    for (const std::string& text : mutationsOf("ID;X\n1e308;{a:1, b:0x2},{c:-.5}\n" + TABLE, 2500)) {
        for (const bool isArrayOfObjects : {false, true}) {
            const KlnCSV table(text, {isArrayOfObjects});
            for (const CsvRecord* line : table.getLinesWithPropertyBetween("ID", -HUGE_VAL, HUGE_VAL, 0)) {
                const CsvCell& id = (*line)["ID"];
                // Mutated rows may share an ID, so the IDs are compared and not the rows.
                ASSERT_EQ(table.getLineAt("ID", id.toText())["ID"].toInt(), id.toInt()) << text;
                ASSERT_EQ((*line)["X"].toText().empty(), !(*line)["X"].hasValue()) << text;
            }
        }
    }
}

} // namespace
} // namespace kiln
