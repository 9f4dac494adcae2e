#pragma once

#include "kiln/Kiln.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kiln {

/// The typed value of one cell of a table.
struct CsvCell {
    using None = std::monostate;
    using Texts = std::vector<std::string>;
    using NumberRecord = std::map<std::string, double>;
    using NumberRecords = std::vector<NumberRecord>;

    std::variant<None, double, std::string, Texts, NumberRecords> value;

    /// A number if the text is one, else a list if it has commas, else the text.
    static CsvCell parse(std::string_view text);
    /// A number if the text is one, else records written like `{a:1, b:2},{a:3, b:4}`.
    static CsvCell parseRecords(std::string_view text);

    bool hasValue() const { return !std::holds_alternative<None>(value); }
    /// NaN for anything but a number, so that every comparison with it is false.
    double toNumber() const;
    /// Cut toward zero and kept within range; 0 for anything but a number.
    int toInt() const;
    /// False for 0 and for no value. Any text is true, even "FALSE".
    bool toFlag() const;
    /// Numbers in their shortest form, so an empty cell gives "0"; lists with their commas; no value as "".
    std::string toText() const;

    bool operator==(const CsvCell&) const = default;
};

/// The value of a text that is wholly a decimal number, a signed Infinity or "0x" and hexadecimal digits, white space
/// around it aside. Nothing but white space is 0; anything else is NaN.
double readNumber(std::string_view text);

} // namespace kiln
