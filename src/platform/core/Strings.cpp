/*
 * Splits, joins and trims text, and converts between UTF-8 and code points. Decoding and encoding
 * share one table of sequence lengths, and malformed input turns into U+FFFD instead of an error.
 * `quoteExcerpt` builds on both directions: it decodes the start of a text, escapes it character
 * by character and encodes the rest unchanged.
 */
#include "platform/core/Strings.h"

#include <array>
#include <bit>

namespace platform {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH = {0, 0x80, 0x800, 0x10000};

/// Takes one character, or one malformed byte, off the front of the text.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence length: 0xC3 is 11000011, so 2.
    // None means ASCII, and a single one marks a continuation byte, which cannot start a
    // character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > FIRST_OF_LENGTH.size() || text.size() < length - 1)
        return REPLACEMENT_CHARACTER;

    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so the byte that broke the sequence is read again as
        // a start: C3 41 gives U+FFFD, then "A".
        if ((next & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        code = code << 6 | (next & 0x3F);
    }
    text.remove_prefix(length - 1);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 where two bytes begin.
    return code < FIRST_OF_LENGTH[length - 1] || code > 0x10FFFF || isSurrogate ? REPLACEMENT_CHARACTER : code;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would never end the loop. The last piece is
    // added after it, so the result has at least one piece, even for empty text.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    // The trimmed text starts with the word just stored, so its size is what to skip.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    return words;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so that a later piece equal to the first still gets
        // its separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again, so `to` may contain `from`.
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty())
        decoded += takeCodePoint(text);
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        int nbTrailing = 3;
        // Stops at index 0 at the latest, since that entry is 0.
        while (code < FIRST_OF_LENGTH[nbTrailing])
            --nbTrailing;
        // The low byte becomes C0, E0 or F0 for 1, 2 or 3 trailing bytes; the cast drops the rest.
        // U+20AC has 2, giving E2 82 AC.
        const unsigned leadMark = nbTrailing == 0 ? 0 : 0xFF80 >> nbTrailing;
        encoded += static_cast<char>(leadMark | code >> 6 * nbTrailing);
        while (nbTrailing-- > 0)
            encoded += static_cast<char>(0x80 | (code >> 6 * nbTrailing & 0x3F));
    }
    return encoded;
}

namespace {

constexpr std::size_t EXCERPT_LENGTH = 40;
constexpr std::size_t MAX_UTF8_LENGTH = 4;

/// The C0 and C1 controls and DEL, which a terminal may act on.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

/// The embeddings, overrides and isolates, which reorder the rest of a line as it is shown.
bool isDirectionControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string escaped(char32_t code) {
    // Escaping the backslash keeps a literal \x1b in the text distinct from an escaped control.
    if (code == '"' || code == '\\')
        return {'\\', static_cast<char>(code)};
    if (!isControl(code) && !isDirectionControl(code))
        return encodeUtf8(std::u32string(1, code));
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<unsigned>(code), 16).ptr;
    const char* prefix = code > 0xFF ? "\\u" : code < 0x10 ? "\\x0" : "\\x";
    return prefix + std::string(digits.data(), end);
}

} // namespace

std::string quoteExcerpt(std::string_view text) {
    // Bounds the work on a huge text. A character cut at byte 160 has at least 157 bytes before
    // it, so 40 characters already precede the damage.
    const std::u32string start = decodeUtf8(text.substr(0, EXCERPT_LENGTH * MAX_UTF8_LENGTH));
    std::string quoted = "\"";
    for (const char32_t code : std::u32string_view(start).substr(0, EXCERPT_LENGTH))
        quoted += escaped(code);
    // The second test is for 41 characters of 4 bytes: only 40 were decoded, yet the text goes on.
    const bool isCut = start.size() > EXCERPT_LENGTH || text.size() > EXCERPT_LENGTH * MAX_UTF8_LENGTH;
    return quoted + (isCut ? "\"..." : "\"");
}

} // namespace platform
