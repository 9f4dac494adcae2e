/*
 * Reads a whole table from text once, then answers queries on it by going through the records in
 * order. Cells are found by column name through a map that all records share. Most queries compare
 * cells as numbers, so a cell that holds text gives NaN and fails the comparison. Found lines are
 * handed out as pointers or references into the table and must not outlive it.
 */
#include "kiln/utils/KlnCSV.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace kiln {
namespace {

std::vector<CsvCell> readCells(std::string_view line, const CsvFormat& format) {
    std::vector<CsvCell> cells;
    for (const std::string& text : split(line, format.fieldSeparator))
        cells.push_back(format.isArrayOfObjects ? CsvCell::parseRecords(text) : CsvCell::parse(text));
    return cells;
}

// NUMERIC wins over CASE_INSENSITIVE. Without NUMERIC, numbers are ordered by their text, which
// puts 10 before 9. NaN would upset the order a sort relies on, but getLinesBetweenValues has
// already dropped lines without a number in this field.
bool comesBefore(const CsvCell& first, const CsvCell& second, int sorting) {
    if (sorting & KlnCSV::NUMERIC)
        return first.toNumber() < second.toNumber();
    if (sorting & KlnCSV::CASE_INSENSITIVE)
        return toLower(first.toText()) < toLower(second.toText());
    return first.toText() < second.toText();
}

void sortOn(KlnCSV::Lines& lines, std::string_view fieldName, int sorting) {
    std::ranges::stable_sort(lines, [&](const CsvRecord* first, const CsvRecord* second) {
        return comesBefore((*first)[fieldName], (*second)[fieldName], sorting);
    });
    // Reversing after a stable sort also reverses ties: equal lines come out last one first.
    if (sorting & KlnCSV::DESCENDING)
        std::ranges::reverse(lines);
}

} // namespace

const CsvCell& CsvRecord::operator[](std::string_view fieldName) const {
    static const CsvCell none;
    // Must come before _columns is used, since getLineAt hands out an empty record when nothing
    // matches.
    if (isEmpty())
        return none;
    const auto column = _columns->find(fieldName);
    // A row may be shorter than the list of columns; its absent cells read as no value.
    return column != _columns->end() && column->second < _cells.size() ? _cells[column->second] : none;
}

KlnCSV::KlnCSV(std::string_view text, const CsvFormat& format) : _data(replaceAll(text, "\r", "")) {
    const std::vector<std::string> lines = split(_data, "\n");
    const auto columns = std::make_shared<CsvRecord::Columns>();
    auto line = lines.begin();
    if (format.hasHeader) {
        std::size_t index = 0;
        for (const std::string& name : split(*line++, format.fieldSeparator))
            (*columns)[name] = index++;
    }
    // The first empty line ends the table, even if more lines follow it.
    for (; line != lines.end() && !line->empty(); ++line) {
        CsvRecord& record = _records.emplace_back();
        record._columns = columns;
        record._cells = readCells(*line, format);
        // Without a header the columns are named "0", "1" and so on, and the list grows with the
        // longest row so far. If a row of two cells is followed by one of three, "2" is added, and
        // the first row gives no value for it.
        for (std::size_t index = columns->size(); !format.hasHeader && index < record._cells.size(); ++index)
            (*columns)[std::to_string(index)] = index;
    }
}

const CsvRecord& KlnCSV::getLineAt(std::string_view fieldName, double fieldValue) const {
    static const CsvRecord empty;
    // The first match wins. NaN equals nothing, so cells with text are passed over and a search
    // for NaN finds no line.
    const auto found = std::ranges::find(_records, fieldValue,
                                         [fieldName](const CsvRecord& record) { return record[fieldName].toNumber(); });
    return found == _records.end() ? empty : *found;
}

const CsvRecord& KlnCSV::getLineAt(std::string_view fieldName, std::string_view fieldValue) const {
    // Text that is no number finds nothing, but blank text looks for 0.
    return getLineAt(fieldName, readNumber(fieldValue));
}

const CsvCell* KlnCSV::getValueAt(std::string_view requestedFieldName, std::string_view fieldName,
                                  double fieldValue) const {
    const CsvRecord& record = getLineAt(fieldName, fieldValue);
    // Null means that no line matched. A line that lacks the requested field gives a cell without
    // a value instead.
    return record.isEmpty() ? nullptr : &record[requestedFieldName];
}

double KlnCSV::getMaxInField(std::string_view fieldName) const {
    // fmax passes over NaN, so text cells don't count. Starting from 0 makes 0 the result for an
    // empty table or a field of negative numbers.
    double largest = 0;
    for (const CsvRecord& record : _records)
        largest = std::fmax(largest, record[fieldName].toNumber());
    return largest;
}

KlnCSV::Lines KlnCSV::getLinesWithPropertyBetween(std::string_view fieldName, double minValue, double maxValue,
                                                  int sorting) const {
    return getLinesBetweenValues(fieldName, minValue, fieldName, maxValue, sorting);
}

std::vector<double> KlnCSV::getValuesWithPropertyBetween(std::string_view fieldName, double minValue, double maxValue,
                                                         int sorting) const {
    std::vector<double> values;
    for (const CsvRecord* line : getLinesWithPropertyBetween(fieldName, minValue, maxValue, sorting))
        values.push_back((*line)[fieldName].toNumber());
    return values;
}

// Both bounds are inclusive, and each may be tested on its own field: value1 = 3 and value2 = 8
// keep a line with 3 in the first field and 8 in the second. The result is sorted by the first
// field.
KlnCSV::Lines KlnCSV::getLinesBetweenValues(std::string_view fieldName1, double value1, std::string_view fieldName2,
                                            double value2, int sorting) const {
    Lines lines;
    for (const CsvRecord& record : _records)
        if (record[fieldName1].toNumber() >= value1 && record[fieldName2].toNumber() <= value2)
            lines.push_back(&record);
    sortOn(lines, fieldName1, sorting);
    return lines;
}

// Works on its own copy of the list, so the caller's list stays whole unless it is moved in.
KlnCSV::Lines KlnCSV::cleanFromValuesBetween(Lines lines, std::string_view fieldName1, double value1,
                                             std::string_view fieldName2, double value2) {
    std::erase_if(lines, [&](const CsvRecord* line) {
        return (*line)[fieldName1].toNumber() < value1 && (*line)[fieldName2].toNumber() > value2;
    });
    return lines;
}

} // namespace kiln
