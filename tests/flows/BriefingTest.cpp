/*
 * Plays the popup that precedes a level the way a player would, by tapping buttons and moving the
 * clock, then checks what is on show and what the profile holds. The fixture's constructor starts
 * the game, each test arranges the profile through player(), and openLesson() brings up the popup,
 * so the profile has to be arranged first. A later start() within a test reads the profile back,
 * which tells a saved change from one that was merely displayed. The tests cover editing the deck
 * of combos, receiving a new combo, getting lives back by time, coins or video, and the
 * demonstration that runs behind the popup.
 */
#include "game/hud/popups/PreLevelPopup.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LevelTable.h"
#include "game/screens/levels/LevelScreen.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using namespace testing;
using harness::EventKind;
using harness::visiblePopups;
using harness::visibleTexts;

// Time that press() lets pass after a tap so that the panels have come to rest;
// TapsInMidSlideDisplaceNothing taps faster than this on purpose.
constexpr double SLIDE_SECONDS = 0.6;
// Combo i sits in slot i, so any combo from 4 upwards that a test owns is a spare one.
constexpr DeckSlots FULL_DECK = {0, 1, 2, 3};
// Buttons of the deck's own slots. The two below are the owned combos outside the deck and the
// combos not yet owned; they carry no label, so the tests find them by their art.
constexpr const char* SLOT = "BtnSquareBlue";
constexpr const char* SPARE_COMBO = "BtnSquareBlueHelp";
constexpr const char* LOCKED_COMBO = "BtnSquareGoldHelp";

// Fixture with a running game. Its helpers change the profile in memory, and ownCombos() also
// saves it, so that a restart finds the same combos.
class BriefingTest : public FlowTest {
protected:
    // Runs before each test body; a test that needs other options, such as no ads, calls start()
    // again.
    BriefingTest() { start(); }

    /// The game's first level with that lesson.
    void openLesson(std::string_view tutorial) {
        // The lesson has to be in the table, as finding it is the loop's one way out.
        int level = 0;
        while (missionOf(*Registry::csvLevels, level).tutorial != tutorial)
            ++level;
        // The screen takes the level's index as text, counted from 0.
        open("LevelScreen", std::to_string(level));
    }

    // The cast to a reference throws std::bad_cast if another type of screen is current.
    static LevelScreen& level() { return dynamic_cast<LevelScreen&>(*KlnCore::currentScreen); }
    // Call this only while the popup is open: once it is closed, childNamed() gives a null
    // pointer.
    static PreLevelPopup& briefing() { return dynamic_cast<PreLevelPopup&>(*level().childNamed(PreLevelPopup::NAME)); }

    /// The combos that the HUD shows.
    static std::vector<std::string> hudDeck() {
        std::vector<std::string> symbols;
        // Walks the whole level, then the nodes beneath each Deck, so the names come out in tree
        // order. A slot without a combo adds no name: a deck of 0, 1, 2 and NO_COMBO gives three.
        forEachNode(level(), [&](Node& deck) {
            if (dynamic_cast<Deck*>(&deck))
                forEachNode(deck, [&](Node& node) {
                    const auto* picture = dynamic_cast<Picture*>(&node);
                    // The deck holds other pictures too; the caption's symbol tells the combos
                    // from them.
                    if (picture && picture->bitmap->caption.symbol.starts_with("Combo"))
                        symbols.push_back(picture->bitmap->caption.symbol);
                });
        });
        return symbols;
    }

    // Buttons that have art but no label are left out, so a match on labels() alone does not prove
    // that nothing else can be tapped.
    static std::vector<std::string> labels() {
        std::vector<std::string> found;
        for (const auto& button : harness::reachableButtons())
            if (!button.label.empty())
                found.push_back(button.label);
        return found;
    }

    /// A full deck, and spare combos up to that one.
    static void ownCombos(int last) {
        // The argument is an index, hence the + 1: ownCombos(5) gives combos 0 to 5, of which 4
        // and 5 are spare. It has to be at least 3 for the deck below to be owned.
        std::fill_n(player().hasCombo.begin(), last + 1, true);
        player().selectedCombo = FULL_DECK;
        saveProfile();
    }

    // The index chooses among buttons that share a label or art, as the four slots do.
    void press(const std::string& labelOrArt, std::size_t index = 0) {
        tapButton(labelOrArt, index);
        wait(SLIDE_SECONDS);
    }

    // Both arguments are positions among the buttons on show, not combo numbers. With combos 0 to
    // 5 owned, equipSpare(1, 3) puts combo 5 in the last slot. The editor must be open, and the
    // change stays unconfirmed until Validate.
    void equipSpare(std::size_t spare, std::size_t slot) {
        press(SPARE_COMBO, spare);
        press("Equip");
        press(SLOT, slot);
    }

    // Moves the wall clock while the game is inactive, so no frame runs in between and the game
    // learns of the lost time when it becomes active again.
    void leaveTheGameFor(double seconds) {
        app->runtime().setActive(false);
        app->clock().shiftWallClock(seconds * 1000);
        app->runtime().setActive(true);
    }

    // The life timer starts at this moment, so the next life is a whole Registry::LIFE_TIME away.
    // Call it before openLesson(), since the popup chooses what to show from these values.
    void loseAllLives(int coins) {
        player().latestNbLives = 0;
        player().latestUpdateOnLives = app->clock().wallMs();
        player().totalCoins = coins;
    }
};

TEST_F(BriefingTest, AValidatedDeckIsFreeShownAtOnceAndKept) {
    ownCombos(5);
    openLesson(Lesson::NO_TUTORIAL);
    // Two spare combos exist, so the deck can be changed and the popup offers it.
    EXPECT_THAT(labels(), ElementsAre("OK", "Change"));
    EXPECT_THAT(buttons(SLOT), IsEmpty());

    press("Change");
    EXPECT_THAT(labels(), ElementsAre("Cancel"));
    // Six owned combos less the four in the deck.
    EXPECT_THAT(buttons(SPARE_COMBO), SizeIs(2));
    equipSpare(1, 3);
    EXPECT_THAT(labels(), ElementsAre("Cancel", "Validate"));
    // The editor works on its own copy of the choice: the profile keeps the old deck until
    // Validate.
    EXPECT_EQ(player().selectedCombo, FULL_DECK);

    // Read before the tap, because press() lets 600 ms go by and the stamp is compared to within 1
    // ms.
    const double now = app->clock().wallMs();
    press("Validate");
    EXPECT_THAT(labels(), ElementsAre("OK", "Change"));
    EXPECT_THAT(hudDeck(), ElementsAre("Combo0", "Combo1", "Combo2", "Combo5"));

    // The restart shows that Validate itself saved the deck and the time of the change, as the
    // test does not call saveProfile() after it.
    start();
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, 2, 5));
    EXPECT_NEAR(player().latestUpdateOnFreeChange, now, 1);
    // A new Player's coins are the starting sum, so the change cost nothing.
    EXPECT_EQ(player().totalCoins, Player().totalCoins);
}

TEST_F(BriefingTest, CancelGoesBackToTheDeckLastValidated) {
    ownCombos(4);
    openLesson(Lesson::NO_TUTORIAL);
    press("Change");
    // Combo 4 replaces combo 0, which becomes the spare one: the deck is now 4, 1, 2, 3.
    equipSpare(0, 0);
    press("Validate");

    press("Change");
    // Would make the deck 4, 0, 2, 3 if it were validated.
    equipSpare(0, 1);
    press("Cancel");
    EXPECT_THAT(player().selectedCombo, ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(hudDeck(), ElementsAre("Combo4", "Combo1", "Combo2", "Combo3"));

    // The slots went back too: combo 0 is the spare one again, and nothing of the cancelled change comes with it.
    press("Change");
    equipSpare(0, 3);
    press("Validate");
    EXPECT_THAT(player().selectedCombo, ElementsAre(4, 1, 2, 0));
}

TEST_F(BriefingTest, OnlyASpareComboCanBeEquipped) {
    ownCombos(4);
    openLesson(Lesson::NO_TUTORIAL);
    press("Change");
    // One row for a combo in the deck, one for a spare and one for a locked combo. Spelling out
    // std::tuple in the first row fixes the type that the other two convert to.
    for (const auto& [art, text, offered] : {std::tuple{SLOT, COMBO_PRESENTATION, std::vector<std::string>{"OK"}},
                                             {SPARE_COMBO, COMBO_PRESENTATION, {"OK", "Equip"}},
                                             {LOCKED_COMBO, UNLOCK_LATER, {"OK"}}}) {
        press(art);
        EXPECT_THAT(visibleTexts(), Contains(Locale::text(text))) << art;
        EXPECT_EQ(labels(), offered) << art;
        // Counts the unlabelled buttons as well, which labels() cannot see: with a presentation
        // open, nothing behind it may be tapped.
        EXPECT_THAT(harness::reachableButtons(), SizeIs(offered.size())) << art;
        press("OK");
    }
}

TEST_F(BriefingTest, LookingAtAnotherComboDropsTheOneThatWaitedForASlot) {
    ownCombos(4);
    openLesson(Lesson::NO_TUTORIAL);
    press("Change");
    press(SPARE_COMBO);
    // From here the spare combo waits for a slot to be chosen.
    press("Equip");
    press(LOCKED_COMBO);
    press("OK");
    // With no combo waiting, a tap on a slot presents the combo it holds instead of replacing it.
    press(SLOT);
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(COMBO_PRESENTATION)));
}

TEST_F(BriefingTest, LeavingInMidPresentationKeepsTheDeck) {
    ownCombos(4);
    openLesson(Lesson::NO_TUTORIAL);
    press("Change");
    equipSpare(0, 2);
    press(LOCKED_COMBO, 1);
    wait(2.5);
    // Saves in the middle of the edit, so that an unconfirmed deck that had slipped into the
    // profile would come back with the restart below.
    saveProfile();
    pressBack();
    // Gives whatever the presentation had still planned the time to show itself, had it outlived
    // the popup.
    wait(2);
    EXPECT_THAT(visibleTexts(), Not(Contains(Locale::text(UNLOCK_LATER))));
    start();
    EXPECT_EQ(player().selectedCombo, FULL_DECK);
}

TEST_F(BriefingTest, TapsInMidSlideDisplaceNothing) {
    ownCombos(4);
    openLesson(Lesson::NO_TUTORIAL);
    // Notes the button positions in both views. It goes through Change and then Cancel, so it ends
    // in the view where it began and can be called again for comparison.
    const auto places = [this] {
        std::vector<Point> found;
        for (const char* way : {"Change", "Cancel"}) {
            for (const auto& button : harness::reachableButtons())
                found.push_back(button.position);
            press(way);
        }
        return found;
    };
    const std::vector<Point> atRest = places();

    // Each tap comes about 0.1 s after the one before, well within a slide of 0.6 s. The list ends
    // on Cancel because places() has to start from the view that offers Change.
    for (const char* hurried : {"Change", "Cancel", "Change", SLOT, "OK", SPARE_COMBO, "Equip", "Cancel"}) {
        // Waits for the button to exist, not for it to stop moving.
        waitUntil([&] { return !buttons(hurried).empty(); });
        tapButton(hurried);
        wait(0.1);
    }
    wait(SLIDE_SECONDS);
    EXPECT_EQ(places(), atRest);
}

TEST_F(BriefingTest, ANewComboTakesItsSlotAndIsAnnouncedOnce) {
    const std::string announcement = Locale::text(TUTO_COMBO_SHORT);
    // The table names its lessons by their text, so the localised string serves as the key. This
    // lesson gives combo 2.
    openLesson(Locale::text(TUTO_COMBO_FIRST_TIME));
    wait(1.5);
    EXPECT_THAT(visibleTexts(), Contains(announcement));
    EXPECT_THAT(hudDeck(), ElementsAre("Combo0", "Combo1", "Combo2"));
    press("OK");
    EXPECT_THAT(visibleTexts(), Not(Contains(announcement)));

    start();
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, 2, NO_COMBO));
    // Another order than the one in which combos are given, so that a second grant that sorted or
    // appended would show.
    player().selectedCombo = {2, 0, 1, NO_COMBO};
    openLesson(Locale::text(TUTO_COMBO_FIRST_TIME));
    wait(1.5);
    EXPECT_THAT(visibleTexts(), Not(Contains(announcement)));
    EXPECT_THAT(player().selectedCombo, ElementsAre(2, 0, 1, NO_COMBO));
    // The sparkles still point out the lesson's combo on a second visit, although the announcement
    // is not repeated.
    EXPECT_NE(briefing().comboEmitter(), nullptr);

    openLesson(Locale::text(TUTO_COMBO_3));
    // Combo 3 goes to the one free slot and leaves the player's own order alone.
    EXPECT_THAT(player().selectedCombo, ElementsAre(2, 0, 1, 3));
    // Four owned combos fill the four slots, so there is no spare one and no Change button.
    EXPECT_THAT(labels(), ElementsAre("OK"));
}

TEST_F(BriefingTest, TheFirstSpareComboBringsTheEditorAndSparklesThere) {
    ownCombos(3);
    openLesson(Locale::text(TUTO_COMBO_4));
    // The lesson's combo finds the deck full and becomes a spare one instead of pushing another
    // out.
    EXPECT_EQ(player().selectedCombo, FULL_DECK);
    press("Change");
    ASSERT_NE(briefing().comboEmitter(), nullptr);
    // The sparkles have to sit on the spare combo's button, so the two centres must match exactly.
    EXPECT_EQ(briefing().comboEmitter()->target()->boundsOnStage().center(), buttons(SPARE_COMBO).at(0).position);
    press(SPARE_COMBO);
    // Hidden while the presentation covers the combo, and back once the player has to choose a
    // slot.
    EXPECT_FALSE(briefing().comboEmitter()->isVisible);
    press("Equip");
    EXPECT_TRUE(briefing().comboEmitter()->isVisible);
    press(SLOT);
    press("Validate");
    EXPECT_EQ(briefing().comboEmitter(), nullptr);
}

TEST_F(BriefingTest, AVideoBuysALifeAndOnlyThenIsTheComboGiven) {
    // One coin short of a refill, which leaves the video as the way to get a life.
    loseAllLives(Registry::PRICE_LIFE_REFILL - 1);
    openLesson(Locale::text(TUTO_COMBO_FIRST_TIME));
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(OUT_LIVES_NO_COINS_NO_GAME_MODES)));
    // The combo waits until the player has a life to play the level with.
    EXPECT_FALSE(player().hasCombo[2]);

    tapButton("BtnRewardedAd");
    // Breaks the video off, which must earn nothing.
    pressBack();
    EXPECT_EQ(player().latestNbLives, 0);

    tapButton("BtnRewardedAd");
    waitUntil([] { return !buttons("OK").empty(); });
    tapButton("OK");
    wait(1);
    EXPECT_EQ(player().latestNbLives, 1);
    EXPECT_EQ(briefing().lives(), nullptr);
    EXPECT_TRUE(player().hasCombo[2]);
}

TEST_F(BriefingTest, ARefillIsSoldAtItsExactPriceAndRefusedBelow) {
    start({.hasAds = false});
    loseAllLives(Registry::PRICE_LIFE_REFILL - 1);
    openLesson(Lesson::NO_TUTORIAL);
    // Empties the record, so that the next look at it holds just the sounds of the refused
    // purchase.
    takeEvents(EventKind::Sound);
    press("BtnBigGold");
    EXPECT_THAT(takeEvents(EventKind::Sound), ElementsAre("sndUIBack"));
    EXPECT_EQ(player().totalCoins, Registry::PRICE_LIFE_REFILL - 1);
    EXPECT_NE(briefing().lives(), nullptr);

    // Remembers the screen to show that BtnWorld still leads away after a refusal.
    const auto refused = KlnCore::currentScreen;
    press("BtnWorld");
    EXPECT_NE(KlnCore::currentScreen, refused);

    // Exactly the price has to be enough and leaves 0 coins.
    loseAllLives(Registry::PRICE_LIFE_REFILL);
    openLesson(Lesson::NO_TUTORIAL);
    press("BtnBigGold");
    EXPECT_EQ(player().totalCoins, 0);
    EXPECT_EQ(player().latestNbLives, Registry::MAX_NB_LIVES);
    EXPECT_EQ(briefing().lives(), nullptr);
}

TEST_F(BriefingTest, ALifeEarnedMeanwhileCounts) {
    loseAllLives(0);
    // Moves the timer's start back by one whole life; LIFE_TIME is in minutes and the stamp in
    // milliseconds. The life is therefore due as the popup opens, and the briefing comes without
    // the offer of lives.
    player().latestUpdateOnLives -= Registry::LIFE_TIME * 60 * 1000;
    openLesson(Lesson::NO_TUTORIAL);
    EXPECT_THAT(labels(), ElementsAre("OK"));
}

TEST_F(BriefingTest, ALifeThatComesBackBringsTheBriefingOfAPlayerWithLives) {
    // The second of waiting lets the open popup notice that the wall clock has moved.
    const auto jump = [this](double seconds) {
        app->clock().shiftWallClock(seconds * 1000);
        wait(1);
    };
    // Each way for time to pass, with the lives it has to bring. 6300 seconds are 105 minutes,
    // enough for full lives.
    const std::pair<std::function<void()>, int> returns[] = {
        {[this] { wait(Registry::LIFE_TIME * 60); }, 1},
        {[this] { leaveTheGameFor(6300); }, Registry::MAX_NB_LIVES},
        // Without the run time, as when the machine wakes from sleep.
        {[jump] { jump(Registry::LIFE_TIME * 60); }, 1},
        {[jump] { jump(6300); }, Registry::MAX_NB_LIVES},
    };
    for (const auto& [lifeComesBack, nbLives] : returns) {
        loseAllLives(Registry::PRICE_LIFE_REFILL + 50);
        openLesson(Lesson::NO_TUTORIAL);
        // The price shows that the popup really stands at the offer of lives before any comes
        // back; otherwise the checks below would prove nothing.
        ASSERT_THAT(labels(), Contains("250"));
        lifeComesBack();
        wait(0.1);
        EXPECT_EQ(player().latestNbLives, nbLives);
        EXPECT_THAT(labels(), ElementsAre("OK")) << nbLives;
        EXPECT_EQ(briefing().lives(), nullptr);
        // The offer has to be replaced, not covered by a second popup.
        EXPECT_THAT(visiblePopups(), ElementsAre("PreLevelPopup"));
    }
    tapButton("OK");
    // Enough coins for a refill were at hand all along, and none were taken.
    EXPECT_EQ(player().totalCoins, Registry::PRICE_LIFE_REFILL + 50);
    EXPECT_EQ(level().childNamed(PreLevelPopup::NAME), nullptr);
}

// The clock moves on without the run time, as when the machine wakes from sleep.
TEST_F(BriefingTest, ARefillIsChargedAtThePriceShownAndNotAfterALifeHasComeBack) {
    start({.hasAds = false});
    loseAllLives(300);
    openLesson(Lesson::NO_TUTORIAL);
    // A life takes 20 minutes. Five of them and the second waited below leave 14 minutes and some
    // seconds.
    app->clock().shiftWallClock(5 * 60'000.0);
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains(StartsWith("Next life in 14:")));
    press("250");
    // 300 coins less the price of 250 on the button.
    EXPECT_EQ(player().totalCoins, 50);
    EXPECT_EQ(player().latestNbLives, Registry::MAX_NB_LIVES);

    // Pressed in the same second as the jump, before the briefing has seen it.
    for (const auto& [minutes, nbLives] : {std::pair{20, 1}, {120, Registry::MAX_NB_LIVES}}) {
        loseAllLives(300);
        openLesson(Lesson::NO_TUTORIAL);
        app->clock().shiftWallClock(minutes * 60'000.0);
        // A plain tap with no wait before it, as a frame in between would let the popup withdraw
        // the offer. The life is counted first, so the sale is dropped and the 300 coins stay.
        tapButton("250");
        wait(1.5);
        EXPECT_EQ(player().totalCoins, 300) << minutes;
        EXPECT_EQ(player().latestNbLives, nbLives) << minutes;
        EXPECT_THAT(labels(), ElementsAre("OK")) << minutes;
    }
}

// Twice back at the front before the next frame, as when the window is shown and raised: each return tells of it.
TEST_F(BriefingTest, ALifeToldTwiceBringsOneBriefingThatAnnouncesTheLevelsCombo) {
    loseAllLives(0);
    openLesson(Locale::text(TUTO_COMBO_FIRST_TIME));
    leaveTheGameFor(Registry::LIFE_TIME * 60);
    // Too short for a second life, so this return can only repeat the news of the first.
    leaveTheGameFor(1);
    wait(2);
    EXPECT_THAT(labels(), ElementsAre("OK"));
    // The combo comes with the life, so its announcement has to survive the doubled news.
    EXPECT_THAT(visibleTexts(), Contains(Locale::text(TUTO_COMBO_SHORT)));
}

TEST_F(BriefingTest, AVideoThatEndsOnFullLivesAnnouncesNoLife) {
    loseAllLives(0);
    openLesson(Lesson::NO_TUTORIAL);
    tapButton("BtnRewardedAd");
    // Fills the lives while the video is still running, so its reward arrives with nothing left to
    // add.
    leaveTheGameFor(6300);
    waitUntil([] { return !Registry::dorvAds->isAdLaunched(); });
    wait(1);
    EXPECT_THAT(visibleTexts(), Not(Contains(HasSubstr(Locale::text(YOU_GOT)))));
    // The video must not push the count past the maximum either.
    EXPECT_EQ(player().latestNbLives, Registry::MAX_NB_LIVES);
    EXPECT_THAT(labels(), ElementsAre("OK"));
}

TEST_F(BriefingTest, ADemonstrationRunsForTenMinutesWithoutATrace) {
    constexpr int CYCLE_SECONDS = 9;
    openLesson(Locale::text(TUTO_SCREW));
    // Its cycles last a whole number of frames, so the end of each is the same moment of the next.
    wait(CYCLE_SECONDS - 2);
    // Counts what is alive in the game, to be compared at the same point of a much later cycle:
    // anything left behind per cycle would have added up by then.
    const harness::Census afterFirstCycle = harness::takeCensus();
    takeEvents(EventKind::Sound);

    // 600 / 9 is 66 in whole numbers; the + 1 makes 67 cycles, or 603 seconds, just over the ten
    // minutes.
    constexpr int NB_CYCLES = 10 * 60 / CYCLE_SECONDS + 1;
    wait(NB_CYCLES * CYCLE_SECONDS);
    EXPECT_EQ(harness::takeCensus(), afterFirstCycle);
    // The sound comes once in a cycle, so its count shows that the demonstration neither stopped
    // nor ran twice at once.
    EXPECT_EQ(std::ranges::count(takeEvents(EventKind::Sound), "sndTile2c"), NB_CYCLES);
    // The demonstration's moves must not earn stars in the level behind it.
    EXPECT_EQ(level().starBar().nbStars(), 0);
    EXPECT_THAT(visiblePopups(), ElementsAre("PreLevelPopup"));
}

TEST_F(BriefingTest, ADemonstrationIsSilentBehindTheEditor) {
    ownCombos(4);
    openLesson(Locale::text(TUTO_FIRST));
    press("Change");
    // Drops what was heard before the editor covered the demonstration.
    takeEvents(EventKind::Sound);
    wait(7);
    EXPECT_THAT(takeEvents(EventKind::Sound), IsEmpty());
    press("Cancel");
    wait(3);
    // Sound after Cancel shows that the demonstration goes on, and that the silence above was not
    // a standstill.
    EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndTile1b"));
}

} // namespace
} // namespace game
