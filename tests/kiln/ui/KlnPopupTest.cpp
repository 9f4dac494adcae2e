/*
 * Opens popups at scale 2 and checks where their parts stand, in what order a click takes effect,
 * and what closing leaves behind. Callbacks, started sounds and clicks that reach the screen
 * append to the one list heard, so comparing it checks their order as well. A popup has its origin
 * at the centre of its 900 by 600 panel, and button positions are top left corners measured from
 * there.
 */
#include "kiln/ui/KlnPopup.h"
#include "kiln/sound/SoundManager.h"
#include "platform/audio/Waveform.h"
#include "support/KilnTest.h"

using namespace kiln;

namespace {

/// At scale 2, on a device 100 pixels wider than the reference area on each side.
class KlnPopupTest : public KilnTest {
protected:
    KlnPopupTest() : KilnTest({1160, 1600}) {
        SoundHub.group("SFX").addSound("click", silentWav);
        runtime.audio().soundStarted.connect(owner, [this](const std::string& name, double) { heard.push_back(name); });
        screen->on(EventType::Click, owner, [this] { heard.push_back("screen"); });
    }

    /// Held by the screen alone.
    KlnPopup& open(const PopupOptions& options = {}) { return *screen->add<KlnPopup>(solid(900, 600), options); }
    static ButtonPtr newButton() { return std::make_shared<KlnButton>(solid(200, 100), solid(200, 100)); }
    void tapOn(const Node& node) { tap(node.boundsOnStage().center()); }
    std::function<void()> note(const std::string& word) {
        return [this, word] { heard.push_back(word); };
    }

    const std::string silentWav = encodeWav({.sampleRate = 8000, .samples = std::vector<float>(800)});
    std::vector<std::string> heard;
};

TEST_F(KlnPopupTest, PlacesButtonsAtNamedPositions) {
    // The panel spans x -450 to 450 and y -300 to 300. Gutters are scaled: 16 becomes 32, so the
    // top right corner gives 450 - 200 - 32 = 218 and -300 + 32 = -268. At the bottom a positive
    // gutter moves a button right and a negative one left.
    const std::tuple<KlnPopup::ButtonPosition, int, Point> cases[] = {
        {KlnPopup::BOTTOM_LEFT, 0, {-315, 140}},    {KlnPopup::BOTTOM_RIGHT, 0, {115, 140}},
        {KlnPopup::BOTTOM_LEFT, 20, {-275, 140}},   {KlnPopup::BOTTOM_RIGHT, -20, {75, 140}},
        {KlnPopup::BOTTOM_CENTER, 0, {-100, 140}},  {KlnPopup::TOP_RIGHT, 16, {218, -268}},
        {KlnPopup::POSITION_WORLD, 0, {-125, 140}}, {KlnPopup::POSITION_REPLAY, 0, {-350, 140}},
        {KlnPopup::POSITION_NEXT, 0, {325, 140}},   {KlnPopup::NONE, 0, {0, 140}},
    };
    KlnPopup& popup = open();
    for (const auto& [position, gutter, expected] : cases) {
        const ButtonPtr button = popup.addButton(newButton(), {}, KlnPopup::NONE);
        popup.positionButton(*button, position, gutter);
        EXPECT_EQ(button->position(), expected) << position;
    }
}

TEST_F(KlnPopupTest, SpreadsButtonsAlongTheBottom) {
    const std::tuple<KlnPopup::ButtonPosition, PopupOptions, std::vector<Point>> cases[] = {
        {KlnPopup::AUTO_DISTRIBUTE, {}, {{-283, 200}, {83, 200}}},
        {KlnPopup::AUTO_DISTRIBUTE_WITH_MARGIN, {.marginH = 10}, {{-430, 180}, {-100, 180}, {230, 180}}},
        {KlnPopup::AUTO_DISTRIBUTE_WITH_MARGIN, {.marginH = 10, .marginV = 50}, {{-430, 100}}},
    };
    for (const auto& [position, options, expected] : cases) {
        KlnPopup& popup = open(options);
        std::vector<ButtonPtr> buttons;
        while (buttons.size() < expected.size())
            buttons.push_back(popup.addButton(newButton(), {}, position));
        // Read after the last button is in, since the spacing depends on their number. Two buttons
        // leave (900 - 400) / 3 = 166.7 for a gap, so the first stands at -450 + 166.7, or -283 in
        // whole pixels. A margin of 10 puts the outer buttons 20 from the panel's sides.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->position(), expected[i]);
    }
}

TEST_F(KlnPopupTest, CentresOnTheStageAndLaysOutItsContents) {
    KlnPopup& popup = open({.heightTitleZone = 80});
    popup.addText(KlnPopup::TITLE_TEXT, "Title", {.font = FONT, .x = 50, .y = 2});
    popup.addText(KlnPopup::CONTENT_TEXT, "Content", {.font = FONT});
    EXPECT_EQ(popup.popupBG().boundsOnStage(), (Rect{130, 500, 900, 600}));
    // The title spans the panel despite its x of 50, and its y of 2 puts it 4 pixels below the
    // top. The content starts under the 160-pixel title zone, 40 in from each side.
    EXPECT_EQ(popup.txtTitle->boundsOnStage(), (Rect{130, 504, 900, 160}));
    EXPECT_EQ(popup.txtContent->boundsOnStage(), (Rect{170, 660, 820, 440}));
    EXPECT_EQ(popup.addImage(solid(30, 30), {.y = 5})->position(), (Point{-15, 10}));
    EXPECT_EQ(popup.addImage(solid(30, 30), {.x = 4})->position(), (Point{8, 0}));
}

TEST_F(KlnPopupTest, AClickCallsBackThenSoundsThenCloses) {
    KlnPopup& popup = open();
    const ButtonPtr button =
        popup.addButton(newButton(), note("old"), KlnPopup::BOTTOM_CENTER, {.closePopup = true, .sound = "click"});
    button->data->callBack = note("new");
    tapOn(*button);
    EXPECT_EQ(heard, (std::vector<std::string>{"new", "click", "screen"}));
    EXPECT_EQ(screen->nbChildren(), 0);
}

TEST_F(KlnPopupTest, ACallbackThatDisposesThePopupSilencesItsButton) {
    KlnPopup& popup = open();
    popup.dontDispatchEvent = true;
    // The closure has to outlive the disposal of the popup whose button calls it, because word is
    // read afterwards. With 40 characters its text lies on the heap in the common standard
    // libraries, not inside the string object.
    const auto disposeTwice = [this, &popup, word = std::string(40, 'x')] {
        popup.dispose();
        popup.dispose();
        heard.push_back(word);
    };
    Node& button = *popup.addButton(newButton(), disposeTwice, KlnPopup::TOP_RIGHT, {.sound = "click"});
    tapOn(button);
    EXPECT_EQ(heard, std::vector{std::string(40, 'x')});
}

TEST_F(KlnPopupTest, OnlyABackdropTakesClicksOutsideThePanel) {
    const std::pair<PopupOptions, bool> cases[] = {
        {{}, false}, {{.bgColor = 0xAA000000}, true}, {{.customBG = solid(3, 3)}, true}};
    for (const auto& [options, isModal] : cases) {
        int nbOutsideClicks = 0;
        KlnPopup& popup = open(options);
        popup.addCBForOutsideClick([&] { ++nbOutsideClicks; });
        // The two corners lie outside the panel and the middle point inside it, hence 2. A custom
        // background of 3 by 3 pixels still takes clicks at the far corners.
        for (const Point point : {Point{0, 0}, {580, 800}, {1159, 1599}})
            tap(point);
        EXPECT_EQ(nbOutsideClicks, isModal ? 2 : 0);
        popup.dispose();
    }
}

TEST_F(KlnPopupTest, TheBackKeyClosesItUnlessToldNotToAndLeavesNothingBehind) {
    const KlnPopup& stubborn = open({.backButtonClosesPopup = false});
    // Counted with the first popup already open; closing the second must bring the number back to
    // this. No pointer to its buttons is kept below, as that would keep their nodes alive.
    const std::size_t nbNodes = Counted<Node>::nbAlive();
    KlnPopup& popup = open({.bgColor = 0xAA000000});
    popup.addText(KlnPopup::CONTENT_TEXT, "Content", {.font = FONT});
    popup.addDisplayObject(newButton(), {}, 1);
    popup.addButton(newButton(), {}, KlnPopup::BOTTOM_LEFT);

    runtime.pressKey(Key::Enter);
    EXPECT_EQ(screen->nbChildren(), 2);
    runtime.pressKey(Key::Back);
    EXPECT_TRUE(stubborn.isOnStage());
    EXPECT_EQ(Counted<Node>::nbAlive(), nbNodes);
}

} // namespace
