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
    for (const char* malformed : {"\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(decodeUtf8(std::string(malformed) + "z"), U"\uFFFDz");
}

} // namespace
} // namespace platform
