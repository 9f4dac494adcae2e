/*
 * Checks how KlnText draws itself into a bitmap: the size of its box, alignment, shrinking, line
 * breaks and effects. The drawn text is the last child, so pixelsOf finds it above an added
 * background, and many checks compare its visible pixels or their summed alpha with a text drawn
 * under simpler options. Where a result depends on the font, the expected value is measured with
 * TextLayout, plus a margin of 2 pixels on each side, instead of being written as a number.
 */
#include "kiln/text/KlnText.h"
#include "platform/text/TextLayout.h"
#include "support/KilnTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kiln;

namespace {

class KlnTextTest : public KilnTest {
protected:
    static BitmapPtr pixelsOf(const KlnText& text) { return dynamic_cast<Picture&>(*text.children().back()).bitmap; }
    static Rect inkOf(const KlnText& text) { return pixelsOf(text)->visibleBounds(); }

    static int amountOfInk(const KlnText& text) {
        int sum = 0;
        for (const Pixel pixel : pixelsOf(text)->pixels())
            sum += static_cast<int>(alphaOf(pixel));
        return sum;
    }

    TextLayout layoutOf(std::string_view text, double size) {
        return {runtime.fonts(), text, {.font = {.name = FONT, .size = size}}};
    }
};

TEST_F(KlnTextTest, ScalesItsBoxUnlessASideIsFixed) {
    KlnCore::scale = 2.25;
    const KlnText text("Hi", {.font = FONT, .size = 20, .width = 101, .height = 50, .fixedHeight = true});
    // 101 * 2.25 = 227.25 gives 227, while the fixed height stays at 50 unscaled. The font size
    // scales regardless.
    EXPECT_EQ(pixelsOf(text)->size(), (Size{227, 50}));
    EXPECT_EQ(text.fontSize(), 45);
    EXPECT_EQ(pixelsOf(text)->caption.text, "Hi");
}

TEST_F(KlnTextTest, ABoxlessTextFollowsItsLinesUntilItsWidthIsWritten) {
    KlnText text("1", {.font = FONT, .size = 20});
    text.setText("a longer line\nshort");
    const TextLayout layout = layoutOf(text.text(), 20);
    const Size box{layout.width() + 4, layout.height() + 4};
    EXPECT_EQ(pixelsOf(text)->size(), box);

    // Writing the width stops the box from following the text but does not take the value 1000:
    // the box keeps the size it had.
    text.setWidth(1000);
    text.setText("a much, much longer line than before");
    EXPECT_EQ(pixelsOf(text)->size(), box);
    EXPECT_EQ(text.width(), box.width);
}

TEST_F(KlnTextTest, AlignsItsLinesInTheBox) {
    const TextLayout layout = layoutOf("Hop", 20);
    const double spareX = 200 - layout.width();
    const int spareY = 101 - layout.height();
    // Where the ink starts within its own line; the 2 by 2 is the margin of a boxless text.
    // Subtracting this from a later ink position leaves the position of the line itself.
    const Point inkInLine = inkOf(KlnText("Hop", {.font = FONT, .size = 20})).topLeft() - Point{2, 2};
    const std::tuple<KlnText::Alignment, KlnText::Alignment, Point> cases[] = {
        {KlnText::LEFT, KlnText::TOP, {2, 2}},
        {KlnText::CENTER, KlnText::MIDDLE, {spareX / 2, std::trunc(spareY / 2.0)}},
        {KlnText::RIGHT, KlnText::BOTTOM, {spareX - 2, spareY - 2.0}},
    };
    KlnText text("Hop", {.font = FONT, .size = 20, .width = 200, .height = 101});
    for (const auto& [hAlign, vAlign, expected] : cases) {
        text.setHAlign(hAlign);
        text.setVAlign(vAlign);
        // x may fall between pixels and gets half a pixel of leeway; y is whole, which is why the
        // middle case truncates.
        EXPECT_NEAR(inkOf(text).x - inkInLine.x, expected.x, 0.5);
        EXPECT_EQ(inkOf(text).y - inkInLine.y, expected.y);
    }
}

TEST_F(KlnTextTest, AFramedTextOfAFaceWhoseLineBoxMisleadsIsCentredByItsInk) {
    runtime.fonts().registerFont("Misleading", embeddedAssets().read("fonts/pixel"), {.hasMisleadingLineBox = true});
    for (const char* words : {"Tap it!", "Here's a new booster,\nthe COLOR booster!", "1,250"})
        for (const double size : {16.0, 28.0}) {
            const TextOptions framed{.font = "Misleading", .size = size, .width = 300, .height = 121, .isFramed = true};
            const Rect ink = inkOf(KlnText(words, framed));
            // The space above the ink must equal the space below it, 121 - ink.bottom(), give or
            // take a pixel.
            EXPECT_NEAR(ink.y, 121 - ink.bottom(), 1) << words << " at " << size;

            // Anywhere else its lines stand where they would in any face.
            TextOptions unframed = framed;
            unframed.isFramed = false;
            const KlnText text(words, unframed);
            const int lineBoxTop = (121 - text.layout().height()) / 2;
            unframed.vAlign = KlnText::TOP;
            // The line box is centred with a whole-number division, and the text aligned to the
            // top starts after its margin of 2. With both removed, the ink must sit at the same
            // height within the line.
            EXPECT_EQ(inkOf(text).y - lineBoxTop, inkOf(KlnText(words, unframed)).y - 2) << words << " at " << size;
        }
}

TEST_F(KlnTextTest, BreaksTheSameWayAtEverySize) {
    // Around the width where the text just fits on one line, in reference units.
    const int oneLine = layoutOf("Une carte de plus", 16).width() + 4;
    for (int width = oneLine - 3; width <= oneLine + 3; ++width) {
        std::vector<int> nbLines;
        for (const double scale : {1.0, 1.25, 2.25}) {
            KlnCore::scale = scale;
            const KlnText text("Une carte de plus", {.font = FONT, .size = 16, .width = width, .height = 50});
            nbLines.push_back(text.layout().nbLines());
        }
        // The widths straddle the limit, so the number of lines may change from one width to the
        // next but not between scales.
        EXPECT_THAT(nbLines, testing::Each(nbLines.front())) << width;
    }
}

TEST_F(KlnTextTest, ShrinksByWholePixelsAndStartsAfreshEachTime) {
    const std::string word = "Anticonstitutionnellement";
    // The box just holds the word at size 26, yet the 26.4 asked for comes down to the ink of size
    // 25, because shrinking goes by whole pixels and does not look for the largest size that fits.
    KlnText text(word, {.font = FONT, .size = 26.4, .width = layoutOf(word, 26).width() + 4, .height = 60});
    EXPECT_EQ(amountOfInk(text), amountOfInk(KlnText(word, {.font = FONT, .size = 25})));

    text.setText("Oui");
    EXPECT_EQ(amountOfInk(text), amountOfInk(KlnText("Oui", {.font = FONT, .size = 26.4})));

    const KlnText hopeless(word, {.font = FONT, .size = 20, .width = 10, .height = 60});
    EXPECT_EQ(inkOf(hopeless).width, 10);
}

TEST_F(KlnTextTest, AShrunkTextLosesNoInkAtTheEdges) {
    const std::string words = "Échangez jusqu'à quarante gâteaux";
    std::vector<int> wholeAmounts;
    // The ink of the uncut word at each whole size a shrunk one may end up with. A drawing cut at
    // an edge would lose alpha and, barring coincidence, match none of these sums.
    for (int size = 5; size <= 24; ++size)
        wholeAmounts.push_back(amountOfInk(KlnText("Égypte", {.font = FONT, .size = 1.0 * size})));

    for (int side = 30; side < 90; side += 3) {
        for (const auto vAlign : {KlnText::TOP, KlnText::MIDDLE, KlnText::BOTTOM}) {
            const TextOptions options{.font = FONT, .size = 24, .width = side, .height = side / 3, .vAlign = vAlign};
            EXPECT_GT(std::ranges::count(wholeAmounts, amountOfInk(KlnText("Égypte", options))), 0) << side;
        }
        const Rect ink = inkOf(KlnText(words, {.font = FONT, .size = 24, .width = side, .height = 200}));
        EXPECT_TRUE((Rect{2, 0, side - 4.0, 200}.contains(ink))) << side;
    }
}

TEST_F(KlnTextTest, DrawsAgainOnlyForARealChange) {
    KlnText text("Hi", {.font = FONT, .color = 0x112233});
    // Holding the first bitmap also keeps its address from being reused, so a different pointer
    // later does mean a new drawing.
    const BitmapPtr first = pixelsOf(text);
    text.setText("Hi");
    text.setColor(0x112233);
    text.setHAlign(KlnText::CENTER);
    text.setFontName(FONT);
    EXPECT_EQ(pixelsOf(text), first);

    text.setUnderline(true);
    EXPECT_NE(pixelsOf(text), first);
    EXPECT_EQ(text.nbChildren(), 1);

    text.dispose();
    text.dispose();
    text.setText("Too late");
    EXPECT_EQ(text.nbChildren(), 0);
}

TEST_F(KlnTextTest, RefusesAnAlignmentOfTheOtherAxis) {
    KlnText text("Hi", {.font = FONT});
    const auto errorOf = [&](auto setter, KlnText::Alignment alignment) -> std::string {
        try {
            (text.*setter)(alignment);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(errorOf(&KlnText::setHAlign, KlnText::MIDDLE), "Invalid horizontal align: middle");
    EXPECT_EQ(errorOf(&KlnText::setVAlign, KlnText::CENTER), "Invalid vertical align: center");
    EXPECT_EQ(text.hAlign(), KlnText::CENTER);
    EXPECT_EQ(text.vAlign(), KlnText::MIDDLE);
}

TEST_F(KlnTextTest, GlowsAndBackgroundsSurroundTheInk) {
    KlnCore::scale = 2;
    KlnText text("Hop", {.font = FONT, .size = 20, .width = 100, .height = 50});
    const Rect ink = inkOf(text);
    text.addBackground(10, 4, 6, 0x00FF00);
    const Bitmap& background = *dynamic_cast<Picture&>(*text.childAt(0)).bitmap;
    // The box is 200 by 100 at scale 2, and the margins of 10 and 4 are scaled too: 200 + 2 * 20 =
    // 240 and 100 + 2 * 8 = 116.
    EXPECT_EQ(background.size(), (Size{240, 116}));
    EXPECT_EQ(background.visibleBounds(), (Rect{ink.x - 10, ink.y - 4, ink.width + 20, ink.height + 8}));

    text.addGlowFilter(0xFF0000, 1, 4, 4, 5);
    EXPECT_TRUE(inkOf(text).contains(ink.inflated(2)));
    // The glow is drawn into the text's own bitmap and adds no child.
    EXPECT_EQ(text.nbChildren(), 2);
}

} // namespace
