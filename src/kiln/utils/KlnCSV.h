#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "kiln/utils/CsvCell.h"

#include <memory>

namespace kiln {

/// One line of a table. A copy may outlive the table.
class CsvRecord {
public:
    /// Without a value when there is no such column or the line is too short to reach it.
    const CsvCell& operator[](std::string_view fieldName) const;
    /// True for what a lookup gives when it finds nothing.
    bool isEmpty() const { return _cells.empty(); }

private:
    friend class KlnCSV;
    using Columns = std::map<std::string, std::size_t, std::less<>>;

    std::shared_ptr<const Columns> _columns;
    std::vector<CsvCell> _cells;
};

struct CsvFormat {
    /// Whether cells that are no numbers hold records of numbers.
    bool isArrayOfObjects = false;
    /// Without a header the columns are named "0", "1" and so on.
    bool hasHeader = true;
    std::string fieldSeparator = ";";
};

/// A table of delimited text, read up to its first empty line. Any text is a table. Lookups compare cells as numbers,
/// and a cell that is no number matches nothing.
class KlnCSV : public IDisposable {
public:
    /// The reader's own records.
    using Lines = std::vector<const CsvRecord*>;

    // Flags for `sorting`, to be combined. Without NUMERIC, values are compared as texts.
    static constexpr int CASE_INSENSITIVE = 1;
    static constexpr int DESCENDING = 2;
    static constexpr int NUMERIC = 16;

    explicit KlnCSV(std::string_view text, const CsvFormat& format = {});

    /// The text, less its carriage returns.
    const std::string& data() const { return _data; }
    const std::vector<CsvRecord>& records() const { return _records; }

    /// The first match, else an empty record.
    const CsvRecord& getLineAt(std::string_view fieldName, double fieldValue) const;
    const CsvRecord& getLineAt(std::string_view fieldName, std::string_view fieldValue) const;
    /// One cell of the first match; null when there is no match.
    const CsvCell* getValueAt(std::string_view requestedFieldName, std::string_view fieldName, double fieldValue) const;
    /// At least 0.
    double getMaxInField(std::string_view fieldName) const;

    /// Both bounds are included.
    Lines getLinesWithPropertyBetween(std::string_view fieldName, double minValue, double maxValue,
                                      int sorting = NUMERIC) const;
    std::vector<double> getValuesWithPropertyBetween(std::string_view fieldName, double minValue, double maxValue,
                                                     int sorting = NUMERIC) const;
    /// The lines whose first field is at least `value1` and whose second is at most `value2`, sorted on the first.
    Lines getLinesBetweenValues(std::string_view fieldName1, double value1, std::string_view fieldName2, double value2,
                                int sorting = NUMERIC) const;
    /// The given lines, less those whose first field is below `value1` while their second is above `value2`.
    static Lines cleanFromValuesBetween(Lines lines, std::string_view fieldName1, double value1,
                                        std::string_view fieldName2, double value2);

    void dispose() override {}

private:
    std::string _data;
    std::vector<CsvRecord> _records;
};

} // namespace kiln
