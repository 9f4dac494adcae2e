/*
 * Turns the text of a table cell into a typed value and back into text. Both parsers try
 * readNumber first and fall back to lists, records or plain text when it gives NaN, which stands
 * for "not a number" throughout. Going back, toText picks the textOf overload that fits the type
 * held.
 */
#include "kiln/utils/CsvCell.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kiln {
namespace {

constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view INFINITY_WORD = "Infinity";
/// Outside this range a number is written with an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

// Takes digits whose sign is already stripped. Text that can't be read leaves the initial NaN in
// place, and leftovers such as the "px" of "12px" also give NaN.
double readDigits(std::string_view digits, std::chars_format format) {
    double number = NO_NUMBER;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, format);
    if (end != digits.data() + digits.size())
        return NO_NUMBER;
    if (error != std::errc::result_out_of_range)
        return number;
    // The library reports too large and too small alike and stores no value, so the text must tell
    // them apart: a minus can only belong to the exponent here, and without an exponent a point
    // before the first digit other than 0 means tiny. So 1e-400 gives 0 and 1e400 gives Infinity.
    const bool isTiny = digits.find('-') != digits.npos || (digits.find_first_of("eE") == digits.npos &&
                                                            digits.find('.') < digits.find_first_not_of("0."));
    return isTiny ? 0 : INFINITE;
}

double readHexadecimal(std::string_view digits) {
    // Checked beforehand because the library would also take a sign, a point or an exponent in
    // hexadecimal.
    const bool isWhole = digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos;
    return isWhole ? readDigits(digits, std::chars_format::hex) : NO_NUMBER;
}

double readUnsigned(std::string_view text) {
    if (text == INFINITY_WORD)
        return INFINITE;
    // The library would also take "inf", "nan" and a second sign.
    return text.find_first_of("0123456789.") == 0 ? readDigits(text, std::chars_format::general) : NO_NUMBER;
}

CsvCell::NumberRecord readRecord(std::string_view text) {
    CsvCell::NumberRecord record;
    for (const std::string& pair : split(text, ", ")) {
        std::vector<std::string> pieces = split(pair, ":");
        // parseRecords splits on "},", which takes the closing brace off every record but the
        // last. There it still hangs on the final value, as in "4}".
        if (pieces.size() > 1 && pieces[1].find('}') != std::string::npos)
            pieces[1].pop_back();
        const std::string key = pieces[0].substr(pieces[0].starts_with('{') ? 1 : 0);
        record[key] = pieces.size() > 1 ? readNumber(pieces[1]) : NO_NUMBER;
    }
    return record;
}

std::string textOf(CsvCell::None) {
    return {};
}

std::string textOf(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return (number < 0 ? "-" : "") + std::string(INFINITY_WORD);
    // Catches negative zero too, which would otherwise come out with its sign.
    if (number == 0)
        return "0";
    const bool isPlain = std::abs(number) >= SMALLEST_PLAIN && std::abs(number) < LARGEST_PLAIN;
    // The plain range keeps this large enough: at most 21 digits before the point, or a sign,
    // "0.", five zeros and 17 digits.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number,
                                       isPlain ? std::chars_format::fixed : std::chars_format::scientific)
                             .ptr};
}

std::string textOf(const std::string& text) {
    return text;
}

std::string textOf(const CsvCell::Texts& texts) {
    return join(texts, ",");
}

// Writes the form that parseRecords reads, with the keys of each record in sorted order.
std::string textOf(const CsvCell::NumberRecords& records) {
    CsvCell::Texts texts;
    for (const auto& record : records) {
        CsvCell::Texts pairs;
        for (const auto& [key, number] : record)
            pairs.push_back(key + ":" + textOf(number));
        texts.push_back("{" + join(pairs, ", ") + "}");
    }
    return textOf(texts);
}

} // namespace

double readNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    if (text.starts_with("0x"))
        return readHexadecimal(text.substr(2));
    // The sign comes off here, so "-5" and "-Infinity" are read but "-0x10" and "-+5" give NaN.
    if (text.starts_with('-'))
        return -readUnsigned(text.substr(1));
    return readUnsigned(text.substr(text.starts_with('+') ? 1 : 0));
}

CsvCell CsvCell::parse(std::string_view text) {
    // An empty cell ends here as the number 0. "3,5" is no number and becomes a list of two texts.
    if (const double number = readNumber(text); !std::isnan(number))
        return {number};
    if (text.find(',') != text.npos)
        return {split(text, ",")};
    return {std::string(text)};
}

CsvCell CsvCell::parseRecords(std::string_view text) {
    if (const double number = readNumber(text); !std::isnan(number))
        return {number};
    NumberRecords records;
    for (const std::string& record : split(text, "},"))
        records.push_back(readRecord(record));
    return {std::move(records)};
}

double CsvCell::toNumber() const {
    const double* number = std::get_if<double>(&value);
    return number ? *number : NO_NUMBER;
}

int CsvCell::toInt() const {
    using Range = std::numeric_limits<int>;
    const double number = toNumber();
    // Limits come before the cast, which is undefined for a double outside the range of int. NaN
    // is sorted out first, as clamp would let it through.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Range::min(), Range::max()));
}

bool CsvCell::toFlag() const {
    // NaN differs from 0, which is what makes texts, lists and records true.
    return hasValue() && toNumber() != 0;
}

std::string CsvCell::toText() const {
    return std::visit([](const auto& held) { return textOf(held); }, value);
}

} // namespace kiln
