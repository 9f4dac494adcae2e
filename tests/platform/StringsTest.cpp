/*
 * Checks UTF-8 decoding and encoding on characters of one to four bytes and on malformed bytes,
 * then compares quoted excerpts with a table of expected results.
 */
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8, RoundTripsCharactersOfEveryLength) {
    const std::string text = "aé…🙂";
    EXPECT_EQ(decodeUtf8(text), U"aé…🙂");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

TEST(Utf8, ReplacesMalformedBytesAndKeepsWhatFollows) {
    // However many bytes a malformed sequence has, it gives a single U+FFFD: the three bytes of
    // the encoded surrogate "\xED\xA0\x80" yield one, and the "z" after them survives.
    for (const char* malformed : {"\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(decodeUtf8(std::string(malformed) + "z"), U"\uFFFDz");
}

TEST(QuoteExcerpt, EscapesWhatATerminalWouldActOnAndCutsLongTexts) {
    // The limit counts decoded characters: 40 letters pass whole, while a 41st is dropped for dots
    // placed after the closing quote.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"MAP \"5\" \\ é…", R"("MAP \"5\" \\ é…")"},
        {"\x1B[2J\r\n\x7F\u009B", R"("\x1b[2J\x0d\x0a\x7f\x9b")"},
        {"\u202Eoh\u2066\u2069\u202A", R"("\u202eoh\u2066\u2069\u202a")"},
        {"\u2029\u202F\u2065\u206A", "\"\u2029\u202F\u2065\u206A\""},
        {std::string(40, 'a'), '"' + std::string(40, 'a') + '"'},
        {std::string(41, 'a'), '"' + std::string(40, 'a') + "\"..."},
        {std::string(200, '\xFF'), '"' + replaceAll(std::string(40, '?'), "?", "\uFFFD") + "\"..."},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(quoteExcerpt(text), quoted) << text;
}

} // namespace
} // namespace platform
