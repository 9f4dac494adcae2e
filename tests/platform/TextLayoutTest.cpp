/*
 * Lays out short texts and checks where their lines break, how wide they are and which pixels they
 * mark. Most expectations are relative: a wrap width is the measured width of another text, and
 * ink is compared between two formats. Each layout reads the fixture's shared format, so a change
 * to it affects the calls that follow.
 */
#include "platform/text/TextLayout.h"
#include "support/RuntimeTest.h"

#include <span>

namespace platform {
namespace {

class TextLayoutTest : public RuntimeTest {
protected:
    TextLayout layOut(std::string_view text, std::optional<double> wrapWidth = std::nullopt) {
        return {runtime.fonts(), text, format, wrapWidth};
    }

    // Uses a fresh canvas for each call and no wrap width, so alignment works within the canvas:
    // centred text lies around x = 100 and right-aligned text ends near 200.
    Rect inkOf(std::string_view text) {
        Bitmap canvas(200, 60);
        layOut(text).draw(canvas, canvas.rect());
        return canvas.visibleBounds();
    }

    /// Each text wrapped at the width of its widest line.
    struct WrapCase {
        const char* text;
        const char* widestLine;
        std::vector<std::string> lines;
    };

    void expectLines(std::span<const WrapCase> cases) {
        for (const auto& [text, widestLine, lines] : cases) {
            // The inner layout has no wrap width, so it measures its text unwrapped.
            const TextLayout layout = layOut(text, layOut(widestLine).width());
            // A wrong count has to leave this helper here, because the loop below indexes the
            // expected lines by the layout's own count.
            ASSERT_EQ(layout.nbLines(), lines.size()) << text;
            for (int i = 0; i < layout.nbLines(); ++i)
                EXPECT_EQ(layout.line(i), lines[i]);
        }
    }

    TextFormat format{.font = {.name = FONT, .size = 20}};
};

TEST_F(TextLayoutTest, LetterSpacingWidensTheLineAndItsInkAlike) {
    format.font.hasKerning = false;
    const int width = layOut("1234").width();
    const double inkWidth = inkOf("1234").width;
    // A tenth of the size 20 adds 2 after each of the four digits, so the line grows by 8. The ink
    // grows by 6 only, since the space after the last digit marks nothing.
    format.font.letterSpacing = 0.1;
    EXPECT_EQ(layOut("1234").width(), width + 4 * 2);
    EXPECT_EQ(inkOf("1234").width, inkWidth + 3 * 2);
}

TEST_F(TextLayoutTest, LinesBreakAtLineFeedsAndAtTheLastBlankThatFits) {
    // A word wider than the limit gets a line of its own and is not split. Blanks vanish where a
    // line wraps but stay beside a line feed, as in " two ". The blank before "!" offers no break,
    // so "génial !" moves down whole.
    const WrapCase cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"one\n\n two ", "one two", {"one", "", " two "}},
        {"a anticonstitutionnellement b", "a b", {"a", "anticonstitutionnellement", "b"}},
        {"Très génial !", "Très génial", {"Très", "génial !"}},
        {"", "a", {""}},
    };
    expectLines(cases);
}

TEST_F(TextLayoutTest, BalancedLinesAreAsManyAndLeaveNoWordAlone) {
    const WrapCase cases[] = {
        {"Une carte de plus", "Une carte de", {"Une carte", "de plus"}},
        {"one two three four five", "one two three four", {"one two three", "four five"}},
        {"fits on one line", "fits on one line", {"fits on one line"}},
        {"a anticonstitutionnellement b", "a b", {"a", "anticonstitutionnellement", "b"}},
        {"first line\nand then two more", "and then two", {"first line", "and then", "two more"}},
    };
    expectLines(cases);
}

TEST_F(TextLayoutTest, AlignmentKerningAndStylesChangeTheInk) {
    const Rect plain = inkOf("AVAVAV");
    format.align = TextAlign::Center;
    EXPECT_NEAR(inkOf("AVAVAV").center().x, 100, 1.5);
    format.align = TextAlign::Right;
    EXPECT_NEAR(inkOf("AVAVAV").right(), 200, 1.5);

    // Kerning draws A and V closer together, so the text is wider without it. The right alignment
    // set above changes neither the width nor the bottom that are compared here.
    format.font.hasKerning = false;
    EXPECT_GT(inkOf("AVAVAV").width, plain.width);
    format.font.isUnderlined = true;
    EXPECT_GT(inkOf("AVAVAV").bottom(), plain.bottom());
}

TEST_F(TextLayoutTest, ADeviceFontStandsInForAnUnknownNameOrMissingGlyphs) {
    const Rect greek = inkOf("αβγ");
    format.font.name = "No Such Font";
    EXPECT_EQ(inkOf("αβγ"), greek);
    EXPECT_FALSE(inkOf("Bad \xFF bytes").isEmpty());
}

} // namespace
} // namespace platform
