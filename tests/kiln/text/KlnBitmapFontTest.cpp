/*
 * Checks a bitmap font built from an XML description and a small atlas: how the description is
 * read, how text is broken, kerned, aligned and shrunk in a box, and how KlnText uses the font
 * once it is registered. The glyphs a and b are the red and blue halves of the atlas, 8 by 8 with
 * an advance of 10, so expected positions can be worked out by hand. A laid-out text is a
 * container whose first child holds one container per line.
 */
#include "kiln/text/KlnBitmapFont.h"
#include "kiln/text/KlnText.h"
#include "platform/core/Strings.h"
#include "platform/xml/Xml.h"
#include "support/KilnTest.h"
#include "support/Mutator.h"

using namespace kiln;

namespace {

// Two oddities must be tolerated: the advance of b carries a unit and reads as 10, and one kerning
// pair names a character, 99, that the font does not have.
constexpr std::string_view DESCRIPTION = R"(<font>
  <info face="Blocks" size="10"/> <common lineHeight="10"/>
  <chars>
    <char id="97" x="0" y="0" width="8" height="8" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="98" x="8" y="0" width="8" height="8" xoffset="0" yoffset="0" xadvance="10px"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
  </chars>
  <kernings> <kerning first="97" second="98" amount="-3"/> <kerning first="97" second="99" amount="-3"/> </kernings>
</font>)";

constexpr GlyphOptions UNSHRUNK{.hAlign = KlnText::LEFT, .vAlign = KlnText::TOP, .autoScale = false};

class KlnBitmapFontTest : public KilnTest {
protected:
    static BitmapPtr atlas() {
        Bitmap pixels(16, 8, 0xFFFF0000);
        pixels.fill({8, 0, 8, 8}, 0xFF0000FF);
        return share(std::move(pixels));
    }

    static KlnBitmapFont fontWith(std::string_view from, std::string_view to) {
        return {atlas(), replaceAll(DESCRIPTION, from, to)};
    }

    static Container& blockOf(const std::shared_ptr<Container>& laidOut) { return *laidOut->childAt(0)->asContainer(); }

    // Gives the number of glyphs in each line. Blanks count although they have no texture, while
    // characters the font lacks do not.
    static std::vector<int> lineLengthsOf(const std::shared_ptr<Container>& laidOut) {
        std::vector<int> lengths;
        for (const NodePtr& line : blockOf(laidOut).children())
            lengths.push_back(line->asContainer()->nbChildren());
        return lengths;
    }

    std::shared_ptr<KlnBitmapFont> font = std::make_shared<KlnBitmapFont>(atlas(), DESCRIPTION);
};

TEST_F(KlnBitmapFontTest, ReadsItsDescription) {
    EXPECT_EQ(font->name(), "Blocks");
    EXPECT_EQ(font->getChar('b')->texture->pixelAt(0, 0), 0xFF0000FF);
    EXPECT_EQ(font->getChar('b')->xAdvance, 10);
    EXPECT_EQ(font->getChar(' ')->texture, nullptr);
    EXPECT_EQ(font->getChar('c'), nullptr);
    EXPECT_EQ(fontWith(R"(size="10")", R"(size="-32")").size(), 32);
    EXPECT_EQ(fontWith(R"(size="10")", R"(size="0")").size(), 16);
    EXPECT_EQ(fontWith("size=", R"(tracking="2" size=)").measure("aa"), (Size{24, 10}));
    EXPECT_THROW(fontWith(R"(size="10")", R"(size="1e12")"), XmlError);
    EXPECT_THROW(fontWith(R"(width="8")", R"(width="9000")"), XmlError);
}

TEST_F(KlnBitmapFontTest, BreaksLinesAtFeedsThenBlanksThenAnywhere) {
    // A width of 40 holds four advances and a height of 30 three lines. So "aa aa" breaks after
    // its blank into 3 and 2, the blank in "aaaa a" may hang past the edge as a fifth glyph, and a
    // fourth line is dropped.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {}},      {"aa aa", {3, 2}},     {"aaaa a", {5, 1}},  {"aaaaaa", {4, 2}},
        {"a?a?", {2}}, {"a\n\na", {1, 0, 1}}, {"a a??aa", {2, 3}}, {"a\na\na\na", {1, 1, 1}},
    };
    for (const auto& [text, lengths] : cases)
        EXPECT_EQ(lineLengthsOf(font->createDisplayObject(40, 30, text, UNSHRUNK)), lengths) << text;
}

TEST_F(KlnBitmapFontTest, KernsAlignsAndScales) {
    // In the first case a covers x 1 to 9 and b, at 10 - 3 = 7, ends at 15, which makes 14.
    // Without kerning b ends at 18, so right alignment moves the line by 82 and its ink begins at
    // 83.
    const std::pair<GlyphOptions, Rect> cases[] = {
        {UNSHRUNK, {1, 0, 14, 10}},
        {{}, {43, 20, 14, 10}},
        {{.hAlign = KlnText::RIGHT, .vAlign = KlnText::BOTTOM, .kerning = false}, {83, 41, 17, 10}},
        {{.fontSize = 20}, {36, 15, 28, 20}},
    };
    for (const auto& [options, bounds] : cases)
        EXPECT_EQ(font->createDisplayObject(100, 51, "ab", options)->bounds(), bounds);
}

TEST_F(KlnBitmapFontTest, ShrinksUntilTheTextFitsButNotBelowSizeOne) {
    // At size 7 the fifth glyph wraps, and two lines need 14 of the 9 available. At size 6 the
    // five take 5 * 6 = 30 and fit on one line, hence a scale of 6 / 10.
    EXPECT_DOUBLE_EQ(blockOf(font->createDisplayObject(30, 9, "aaaaa")).scaleX, 0.6);
    const auto hopeless = font->createDisplayObject(0, 0, "a");
    EXPECT_DOUBLE_EQ(blockOf(hopeless).scaleX, 0.1);
    EXPECT_TRUE(lineLengthsOf(hopeless).empty());
}

TEST_F(KlnBitmapFontTest, ComposesTheTextsThatNameItWhileItIsRegistered) {
    KlnText::registerBitmapFont(font);
    KlnText text("aa\na", {.font = FONT, .size = 20});
    text.setFontName("Blocks");
    EXPECT_TRUE(text.isBitmapFont());
    EXPECT_EQ(text.nbChildren(), 1);
    EXPECT_EQ(text.bounds(), (Rect{2, 4, 36, 36}));

    KlnText::unregisterBitmapFont("Blocks");
    EXPECT_THROW(text.setText("b"), std::invalid_argument);
    text.setFontName(FONT);
    EXPECT_FALSE(text.isBitmapFont());
}

TEST_F(KlnBitmapFontTest, ADamagedDescriptionGivesAFontThatDrawsOrAnError) {
    std::vector<std::string> descriptions = mutationsOf(std::string(DESCRIPTION), 2000);
    // Random damage seldom makes an extreme number, so each attribute also gets each of these.
    for (std::size_t at = DESCRIPTION.find("=\""); at != DESCRIPTION.npos; at = DESCRIPTION.find("=\"", at + 1))
        for (const char* number : {"0 ", "1 ", "-16384 ", "16384 ", "1e300 ", "1e-300 ", "nan ", "inf "})
            descriptions.push_back(std::string(DESCRIPTION).insert(at + 2, number));

    int nbDrawn = 0;
    int nbRefused = 0;
    for (const std::string& description : descriptions) {
        // Only an XmlError counts as a refusal; another exception leaves the loop and fails the
        // test.
        try {
            const KlnBitmapFont damaged(atlas(), description);
            Bitmap canvas(40, 30);
            damaged.createDisplayObject(damaged.measure("ab a").width, 30, "ab a\nbb")->drawInto(canvas);
            ++nbDrawn;
        } catch (const XmlError&) {
            ++nbRefused;
        }
    }
    EXPECT_GT(nbDrawn, 200);
    EXPECT_GT(nbRefused, 200);
}

} // namespace
