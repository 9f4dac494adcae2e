#include "EmbeddedAssets.h"
#include "platform/core/Strings.h"
#include "platform/text/Font.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FontsTest, EachHasTheFrenchLettersAndTheEllipsis) {
    for (const char* name : {"fonts/quicksand", "fonts/dosis", "fonts/pixel"}) {
        const Font font(embeddedAssets().read(name), {});
        for (const char32_t letter : decodeUtf8("àâçéèêëîïôùûüœÀÂÇÉÈÊËÎÏÔÙÛÜŒ…"))
            EXPECT_TRUE(font.hasGlyph(letter)) << name << " lacks " << encodeUtf8({&letter, 1});
    }
}
