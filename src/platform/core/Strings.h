#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The pieces between the separators, empty ones included. An empty separator leaves the text whole.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The runs of characters between white space.
std::vector<std::string> splitWords(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string toLower(std::string_view text);

/// Nothing unless the whole text is a decimal number that fits the type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// For a message about outside data: the text's start in double quotes, with quotes, backslashes, control characters
/// and the controls of writing direction escaped, so that neither its length nor its bytes can take over the line.
std::string quoteExcerpt(std::string_view text);

} // namespace platform
