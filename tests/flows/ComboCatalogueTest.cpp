/*
 * Goes through the shop's page of combos: buying one, placing it in a slot, reading its
 * presentation, and the lesson that guides a first purchase. openCatalogue() sets the coins before
 * it opens the page, so each test knows exactly what can be afforded, and the deck is then read
 * from the profile, often after a restart. A second fixture builds on the first and repeats the
 * lesson for combinations of theme, language and stage size, to measure how its text sits in the
 * bubble.
 */
#include "game/Locale.h"
#include "game/hud/demos/DemoCombo.h"
#include "game/hud/popups/TutoPopup.h"
#include "support/Faces.h"
#include "support/ShopFlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ComboCatalogueTest : public ShopFlowTest {
protected:
    // The option is handed to the page; "tuto" opens it with the lesson.
    void openCatalogue(int nbCoins, const std::string& option = "") {
        HeadlessGame::set("totalCoins", nbCoins);
        open("PageCombos", option);
    }

    void pressSlot(int position) { press("BtnSquareBlue", position); }

    // Returns the first node of that type in tree order. If there is none it throws, so the test
    // fails there instead of going on with a null reference.
    template <class NodeType>
    static const NodeType& findInShop() {
        const NodeType* found = nullptr;
        forEachNode(shop(), [&](Node& node) { found = found ? found : dynamic_cast<NodeType*>(&node); });
        return found ? *found : throw std::runtime_error("The shop shows no such thing");
    }
};

TEST_F(ComboCatalogueTest, LessonsLeadThroughTheFirstPurchaseOnATallDevice) {
    start({.size = {540, 1170}});
    openCatalogue(500, "tuto");
    // The lesson leaves one button within reach, so the player cannot stray from it.
    ASSERT_THAT(reachableButtons(), SizeIs(1));
    press("500");
    press("Get it!");

    ASSERT_THAT(reachableButtons(), SizeIs(1));
    // A swipe during the lesson must not turn the page; the tap below still has to find its slot.
    slide({100, 900}, {400, 900});
    wait(1);
    // A point on the design stage, scaled to this taller device.
    tap(scaled({275, 168}));
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("Now you can use this combo")));
    press("OK");
    EXPECT_THAT(visiblePopups(), IsEmpty());
    // The two combos of a new profile and the one just bought.
    EXPECT_THAT(visibleTexts(), Contains("Equipped").Times(3));
    press("BtnPrev");
    // Paging works again once the lesson is over.
    EXPECT_EQ(shop().marketSwipe().currentPage(), ComboScreen::GAME_MODES_PAGE);

    start();
    EXPECT_EQ(player().totalCoins, 0);
    EXPECT_TRUE(player().hasCombo[2]);
    EXPECT_TRUE(player().hasSeenTutoBuy);
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, 2, NO_COMBO));
}

TEST_F(ComboCatalogueTest, EquippedCombosAreSavedAndStayInTheLeadingSlots) {
    HeadlessGame::set("hasSeenTutoBuy", true);
    // Exactly the two prices below, 1,000 and 300, so that 0 coins remain.
    openCatalogue(1300);
    press("1,000");
    press("Get it!");
    // The last slot is tapped, but the combo lands in slot 2, the first free one: the deck has no
    // gaps.
    pressSlot(3);
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, 7, NO_COMBO));

    press("300");
    press("Get it!");
    // Combo 4 takes the place of combo 0, which is owned but no longer equipped.
    pressSlot(0);
    ASSERT_THAT(buttons("Equip"), SizeIs(1)) << "only the combo that was pushed out";
    press("Equip");
    pressSlot(3);
    EXPECT_THAT(buttons("Equip"), IsEmpty());

    start();
    EXPECT_THAT(player().selectedCombo, ElementsAre(4, 1, 7, 0));
    EXPECT_EQ(player().totalCoins, 0);
}

TEST_F(ComboCatalogueTest, PresentationPlaysInsideItsPopupAndLeavesTheDeckAlone) {
    // One coin short of the price of 200 tried below.
    openCatalogue(199);
    press("BtnSquareGoldHelp", 1);
    const GameMap& board = findInShop<DemoCombo>().board();
    wait(1.5);
    const Rect panel = findInShop<KlnPopup>().popupBG().boundsOnStage();
    // Checks the centre of each cell of the demonstration's board against the popup's panel, on
    // the stage, where both share the same coordinates.
    for (const Cell cell : board.cells().cellsByRow())
        EXPECT_TRUE(panel.contains(centerOnStage(board, cell)));
    wait(2);
    // The demonstration plays a combo the player does not own, which must not reach the real deck.
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, NO_COMBO, NO_COMBO));

    press("200");
    EXPECT_THAT(visiblePopups(), ElementsAre("OfferPopup"));
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("You need 1 more")));
    press("OK");
    EXPECT_EQ(player().totalCoins, 199);
    EXPECT_FALSE(player().hasCombo[3]);
}

TEST_F(ComboCatalogueTest, SlotsExplainThemselvesOnceAChoiceIsDropped) {
    HeadlessGame::set("hasCombo5", true);
    openCatalogue(0);
    // Picks a combo for a slot; opening another one's presentation and cancelling it must drop
    // that choice, so that the slots below explain themselves instead of taking the combo.
    press("Equip");
    press("BtnSquareBlueHelp");
    press("Cancel");

    pressSlot(2);
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("This slot is empty!")));
    press("OK");
    // A filled slot presents its combo, where the empty one above says that it is empty.
    pressSlot(0);
    EXPECT_THAT(visiblePopups(), ElementsAre("PresentationPopup"));
    pressBack();
    EXPECT_EQ(screenName(), "WorldScreen");
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, NO_COMBO, NO_COMBO));
}

/// In every theme, in both languages, on the smallest and the largest stage.
class ShopLessonBubbleTest : public ComboCatalogueTest,
                             public testing::WithParamInterface<std::tuple<int, const char*, Size>> {
protected:
    // The theme is put on once the game runs, as start() takes just the size and the language.
    void SetUp() override {
        start({.size = std::get<Size>(GetParam()), .languageCode = std::get<const char*>(GetParam())});
        wearTheme(std::get<int>(GetParam()));
    }

    /// The bubble on show stands its text as far below the top of its face as above its bottom edge or its band.
    static void expectACentredBubble(const std::string& lesson) {
        // Maps a label to its bubble's background if the label's grandparent is a TutoPopup, and
        // to null otherwise, so other texts of the shop are not measured as lessons.
        const auto bubbleOf = [](const KlnText& label) -> const Picture* {
            const Node* content = label.parent();
            const auto* bubble = content ? dynamic_cast<const TutoPopup*>(content->parent()) : nullptr;
            return bubble ? &bubble->popupBG() : nullptr;
        };
        // Exactly one text must match; a count of 0 would mean that no bubble was measured at all.
        EXPECT_EQ(expectTextsCentredOnTheirFaces(bubbleOf, lesson), 1) << lesson;
    }
};

TEST_P(ShopLessonBubbleTest, CentresItsTextOnTheFaceOfItsBubble) {
    openCatalogue(500, "tuto");
    expectACentredBubble("buying");
    press("500");
    press(Locale::text(GET_IT));
    // The purchase moves the lesson on to its second bubble, which has a text of its own.
    expectACentredBubble("equipping");
}

// The prefix is left empty. Test names are put together from the three values, such as
// theme0_en_480; the width is enough to tell the two sizes apart.
INSTANTIATE_TEST_SUITE_P(, ShopLessonBubbleTest,
                         testing::Combine(testing::Range(0, Skin::NB_THEMES), testing::Values("en", "fr"),
                                          testing::Values(Size{480, 800}, Size{1080, 2340})),
                         [](const auto& info) {
                             return "theme" + std::to_string(std::get<int>(info.param)) + "_" +
                                    std::get<const char*>(info.param) + "_" +
                                    std::to_string(std::get<Size>(info.param).width);
                         });

} // namespace
