/*
 * Checks that the three embedded fonts have the accented letters and the ellipsis, and that the
 * ellipsis is drawn level with a full stop.
 */
#include "EmbeddedAssets.h"
#include "platform/core/Strings.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FontsTest, EachHasTheFrenchLettersAndTheEllipsis) {
    for (const char* name : {"fonts/quicksand", "fonts/dosis", "fonts/pixel"}) {
        const Font font(embeddedAssets().read(name), {});
        for (const char32_t letter : decodeUtf8("àâçéèêëîïôùûüœÀÂÇÉÈÊËÎÏÔÙÛÜŒ…"))
            EXPECT_TRUE(font.hasGlyph(letter)) << name << " lacks " << encodeUtf8({&letter, 1});
    }
}

TEST(FontsTest, AnEllipsisSitsOnTheBaselineInEveryFace) {
    FontLibrary fonts;
    for (const char* name : {"fonts/quicksand", "fonts/dosis", "fonts/pixel"}) {
        fonts.registerFont(name, embeddedAssets().read(name));
        // Draws on a blank canvas, so the visible bounds are those of the ink and not of the line.
        const auto inkOf = [&](std::string_view text) {
            Bitmap canvas(200, 60);
            TextLayout(fonts, text, {.font = {.name = name, .size = 20}}).draw(canvas, canvas.rect());
            return canvas.visibleBounds();
        };
        // Equal bottoms rule out dots at mid-height, and equal heights rule out larger or smaller
        // ones.
        EXPECT_EQ(inkOf("…").bottom(), inkOf(".").bottom()) << name;
        EXPECT_EQ(inkOf("…").height, inkOf(".").height) << name;
    }
}
