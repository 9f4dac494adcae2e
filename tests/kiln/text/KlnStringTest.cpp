/*
 * Checks a strip that sets texts and pictures side by side or one above the other, breaks them
 * into centred rows under a heading when a maximum width is given, and bakes itself into a bitmap.
 * The helpers build strips from boxes of known sizes, and positionsOf reads where the children
 * ended up. Gutters grow with KlnCore::scale, while the solid pictures are already in pixels.
 */
#include "kiln/text/KlnString.h"
#include "support/KilnTest.h"

using namespace kiln;

namespace {

class KlnStringTest : public KilnTest {
protected:
    static std::vector<Point> positionsOf(const KlnString& strip) {
        std::vector<Point> positions;
        for (const NodePtr& child : strip.children())
            positions.push_back(child->position());
        return positions;
    }

    static std::shared_ptr<KlnText> boxedText(const std::string& text, int width, int height) {
        return std::make_shared<KlnText>(text, TextOptions{.font = FONT, .width = width, .height = height});
    }

    /// A heading of 100 by 20 over counts and icons of 20 by 20 each.
    static std::vector<KlnString::Element> objective(int nbPairs) {
        std::vector<KlnString::Element> elements{boxedText("Collect", 100, 20)};
        for (int i = 0; i < nbPairs; ++i)
            elements.insert(elements.end(), {boxedText(std::to_string(i), 20, 20), solid(20, 20)});
        return elements;
    }
};

TEST_F(KlnStringTest, AlignsOnTheFirstElementAndSkipsNullOnes) {
    KlnCore::scale = 2;
    const std::pair<KlnString::Alignment, Point> cases[] = {
        {KlnString::TOP, {26, 0}},  {KlnString::MIDDLE, {26, -2.5}}, {KlnString::BOTTOM, {26, -5}},
        {KlnString::LEFT, {0, 16}}, {KlnString::CENTER, {6, 16}},    {KlnString::RIGHT, {12, 16}},
    };
    for (const auto& [align, second] : cases) {
        // The gutter of 3 becomes 6 at scale 2, so the second picture stands at 20 + 6 = 26 in a
        // row or 10 + 6 = 16 in a column. The null element adds no gutter and takes no index.
        // MIDDLE gives (10 - 15) / 2 = -2.5.
        const KlnString strip({solid(20, 10), BitmapPtr(), solid(8, 15)}, {.gutter = 3, .align = align});
        EXPECT_EQ(positionsOf(strip), (std::vector<Point>{{0, 0}, second})) << KlnString::nameOf(align);
        EXPECT_EQ(strip.getCenterPositionFromIndex(1), (second + Point{4, 7.5}));
    }
}

TEST_F(KlnStringTest, FollowsAChangedTextAndRemembersWhereElementsStood) {
    const auto amount = std::make_shared<KlnText>("5", TextOptions{.font = FONT});
    KlnString strip({amount, KlnString::Symbol{"Tile0"}}, {.gutter = 4});
    strip.setDictionnary({"amount", "icon"});
    const double firstX = amount->width() + 4;

    amount->setText("5,000");
    strip.distribute();
    EXPECT_EQ(strip.dictionnary().at("icon")->x, amount->width() + 4);
    EXPECT_EQ(strip.dictXIni().at("icon"), firstX);

    strip.dispose();
    strip.dispose();
    EXPECT_EQ(amount->nbChildren(), 0);
    EXPECT_TRUE(strip.dictionnary().empty());
}

TEST_F(KlnStringTest, CentresRowsUnderTheHeading) {
    // Four boxes and three gutters take 92, centred under the heading at (100 - 92) / 2 = 4. With
    // 80 allowed they form two rows of 44, starting at x 28, and the whole stands 10 higher.
    EXPECT_EQ(positionsOf(KlnString(objective(2), {.gutter = 4, .maxWidth = 120})),
              (std::vector<Point>{{0, 0}, {4, 24}, {28, 24}, {52, 24}, {76, 24}}));
    EXPECT_EQ(positionsOf(KlnString(objective(2), {.gutter = 4, .maxWidth = 80})),
              (std::vector<Point>{{0, -10}, {28, 14}, {52, 14}, {28, 38}, {52, 38}}));
    EXPECT_EQ(positionsOf(KlnString(objective(0), {.maxWidth = 80})), (std::vector<Point>{{0, 0}}));
}

TEST_F(KlnStringTest, KeepsEachCountWithItsIconAndPutsLeftoversInTheLastRow) {
    // A pair is 40 wide, so 100 takes two pairs in a row. Four pairs in 70 get three rows, 160 /
    // 70 rounded up, and the last row takes the extra pair although it is then 80 wide. A pair
    // wider than the limit is not split.
    const std::tuple<int, double, std::vector<int>> cases[] = {
        {3, 100, {4, 2}}, {4, 70, {2, 2, 4}}, {5, 90, {4, 2, 4}}, {1, 30, {2}}, {2, 1, {2, 2}},
    };
    for (const auto& [nbPairs, maxWidth, expected] : cases) {
        const KlnString strip(objective(nbPairs), {.maxWidth = maxWidth});
        std::vector<int> rowLengths;
        for (int i = 1; i < strip.nbChildren(); ++i) {
            if (strip.childAt(i)->y > strip.childAt(i - 1)->y)
                rowLengths.push_back(0);
            ++rowLengths.back();
        }
        EXPECT_EQ(rowLengths, expected) << nbPairs << " pairs in " << maxWidth;
    }
}

TEST_F(KlnStringTest, BreaksIntoRowsAlikeAtEveryScale) {
    // Counts and icons as a level's list has them. The texts are hinted, and keep a margin of whole pixels, at each
    // size.
    const auto rowStartsAt = [](double scale, double maxWidth) {
        KlnCore::scale = scale;
        std::vector<KlnString::Element> elements{std::make_shared<KlnText>("Collect", TextOptions{.font = FONT})};
        for (const char* count : {" 36", " 2", " 5", " 4"})
            elements.insert(elements.end(), {std::make_shared<KlnText>(count, TextOptions{.font = FONT, .size = 20}),
                                             solid(static_cast<int>(28 * scale), 28)});
        const KlnString strip(std::move(elements), {.gutter = 4, .maxWidth = maxWidth});
        std::vector<bool> starts;
        // Tops can vary within a row when texts and icons differ in height, so a new row is
        // recognised by a top lower than the middle of the previous element.
        for (int i = 2; i < strip.nbChildren(); ++i)
            starts.push_back(strip.childAt(i)->y > strip.childAt(i - 1)->y + strip.childAt(i - 1)->height() / 2);
        return starts;
    };
    for (double maxWidth = 120; maxWidth < 280; maxWidth += 0.5)
        for (const double scale : {1.25, 2.25, 3.0})
            EXPECT_EQ(rowStartsAt(scale, maxWidth), rowStartsAt(1, maxWidth)) << maxWidth << " at " << scale;
}

TEST_F(KlnStringTest, BakesARowFromItsOrigin) {
    const BitmapPtr picture = KlnString({solid(10, 10), solid(10, 20)}, {.gutter = 5}).getBmp(2);
    EXPECT_EQ(picture->size(), (Size{50, 40}));
    // The second picture is centred on the first and reaches from y -5 to 15. What lies above the
    // origin is cut, so 15 * 2 = 30 pixels show in a picture 20 * 2 = 40 high.
    EXPECT_EQ(picture->visibleBounds(), (Rect{0, 0, 50, 30}));
    EXPECT_EQ(KlnString({"+1", solid(5, 5), "life"}, {.font = FONT}).getBmp()->caption.text, "+1 life");
}

TEST_F(KlnStringTest, BakesTheRowsWholeWithoutTheirHeadingAndPutsItBack) {
    KlnString strip({solid(40, 50), solid(60, 20), solid(60, 20), solid(60, 20), solid(60, 20)}, {.maxWidth = 150});
    const std::vector<Point> before = positionsOf(strip);
    // Without the heading at index 0, two rows of 120 by 20 remain: 120 * 1.25 = 150 and 40 * 1.25
    // = 50, filled to the edges.
    const BitmapPtr picture = strip.getBmp(1.25, 0);
    EXPECT_EQ(picture->size(), (Size{150, 50}));
    EXPECT_EQ(picture->visibleBounds(), picture->rect());
    EXPECT_EQ(positionsOf(strip), before);
}

} // namespace
