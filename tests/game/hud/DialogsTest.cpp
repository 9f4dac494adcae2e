/*
 * Opens the game's dialogs one at a time and checks what their buttons report, which sounds they
 * make and whether they close. The fixture hands each dialog callbacks from note(), which add a
 * word to calls, so a test compares the order of the reports with one list. The dialogs for
 * continuing a game also need an advertising service, which the fixture sets up with scripted
 * videos that a test ends itself.
 */
#include "game/hud/popups/BuyItemPopup.h"
#include "game/hud/popups/OkPopup.h"
#include "game/hud/popups/OutOfMovesTimePopup.h"
#include "game/hud/popups/PausePopup.h"
#include "game/hud/popups/TutoPopup.h"
#include "game/meta/DorvAds.h"
#include "support/GameTest.h"

using namespace game;
using namespace harness;
using namespace testing;

namespace {

/// On a screen wider than the reference area, where a dialog must make up for its screen's offset.
class DialogsTest : public GameTest {
protected:
    DialogsTest() : GameTest({600, 800}) {}

    // The word is captured by value, so the callback stays valid after note() has returned.
    std::function<void()> note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    // The order is that of the fields in PauseActions: swapping two would make the tests expect
    // the wrong button.
    PauseActions pauseActions() { return {note("restart"), note("home"), note("resume"), note("reskin")}; }

    void offerItem(int price) {
        screen->add<BuyItemPopup>("Title", "Text", std::make_shared<Picture>(solid(50, 50)), price, note("bought"),
                                  note("canceled"));
    }

    void offerContinue(bool isMoves) {
        // The service has to be in the Registry with a video cached before the dialog opens. Its
        // announcement goes through the OK dialog, which a test can then see and press.
        Registry::dorvAds = std::make_shared<DorvAds>("app");
        Registry::dorvAds->announce = showOkPopup;
        Registry::dorvAds->cacheRewarded();
        screen->add<OutOfMovesTimePopup>(owner, isMoves,
                                         ContinueActions{note("rewarded"), note("gave up"), note("skipped")});
    }

    ScriptedAd& video() const { return recorders.ads->latest(AdKind::Rewarded); }

    std::vector<std::string> calls;
};

TEST_F(DialogsTest, PauseReportsItsWaysOutAndStaysOpen) {
    screen->add<PausePopup>(pauseActions(), 0);
    EXPECT_THAT(visibleTexts(), Contains("Level 1"));
    for (const char* button : {"Retry", "Give up", "BtnClose"})
        tapButton(button);
    tap({300, 440});
    tap({5, 5});
    // Five taps give four reports: the one in the middle of the panel does nothing, and the one in
    // the corner resumes as the cross does, but without a sound.
    EXPECT_THAT(calls, ElementsAre("restart", "home", "resume", "resume"));
    EXPECT_THAT(sounds, ElementsAre("sndUIBtnClickSoft", "sndUIBtnClickSoft", "sndUIBack"));
    EXPECT_THAT(visiblePopups(), ElementsAre("PausePopup"));
}

TEST_F(DialogsTest, PauseWithOneWayOutCentresIt) {
    screen->add<PausePopup>(PauseActions{.onHomeClickCB = note("home")});
    EXPECT_THAT(visibleTexts(), AllOf(Contains("Game is paused!"), Not(Contains("Retry"))));
    EXPECT_THAT(buttonsNamed("BtnClose"), IsEmpty());
    // The middle of a stage 600 wide. With a single action the button leaves its usual side, and
    // the retry button and cross are not built.
    EXPECT_EQ(positionOfButton("Give up").x, 300);
}

TEST_F(DialogsTest, PauseSwitchesApplyWhatTheyShow) {
    screen->add<PausePopup>(pauseActions());
    // A finger that slides off flips the switch too.
    pointer.press(positionOfButton("BtnSound"));
    pointer.move({300, 440});
    pointer.release();
    EXPECT_EQ(saved("isSoundOff"), true);
    // The switch has to change both the saved option and the sound group that is playing now.
    EXPECT_TRUE(Assets::sfxGroup().mute());
    tapButton("BtnSound");
    EXPECT_EQ(saved("isSoundOff"), false);
    EXPECT_FALSE(Assets::sfxGroup().mute());

    tapButton("BtnOnOff");
    EXPECT_EQ(saved("isColorBlind"), true);
    // The colour option also calls reskin, so that the game behind the dialog can be redrawn.
    EXPECT_THAT(calls, ElementsAre("reskin"));
}

TEST_F(DialogsTest, OkCallsBackAndLeavesNothingBehind) {
    const Census before = takeCensus();
    // The second callback is empty. Calling an empty std::function throws, so the dialog must test
    // it before use.
    for (const auto& callback : {note("ok"), std::function<void()>()}) {
        screen->add<OkPopup>("Title", "Text", callback);
        tapButton("OK");
    }
    // One frame passes before the nodes are counted, and the count must be back to what it was
    // before the two dialogs.
    runtime.step();
    EXPECT_THAT(calls, ElementsAre("ok"));
    EXPECT_EQ(takeCensus().nbNodes, before.nbNodes);
}

TEST_F(DialogsTest, APurchaseNeedsItsWholePriceAndIsPaidByTheCaller) {
    // One coin short. The refusal makes the back sound and keeps the dialog open, as the second
    // press needs it.
    player().totalCoins = 1199;
    offerItem(1200);
    tapButton("1,200");
    EXPECT_THAT(calls, IsEmpty());

    player().totalCoins = 1200;
    tapButton("1,200");
    EXPECT_THAT(calls, ElementsAre("bought"));
    EXPECT_THAT(sounds, ElementsAre("sndUIBack"));
    EXPECT_THAT(visiblePopups(), IsEmpty());
    // The dialog only checks the coins. Taking them is left to the callback, so nothing has been
    // deducted here.
    EXPECT_EQ(player().totalCoins, 1200);
}

TEST_F(DialogsTest, APurchaseIsCanceledByItsCross) {
    offerItem(50);
    tapButton("BtnClose");
    EXPECT_THAT(calls, ElementsAre("canceled"));
    EXPECT_THAT(visiblePopups(), IsEmpty());
}

TEST_F(DialogsTest, ContinuingPaysAfterTheVideoAndItsAnnouncement) {
    offerContinue(false);
    EXPECT_THAT(visibleTexts(), Contains("Out of time"));
    tapButton("+10 s");
    // The dialog closes before the video plays. The reward is reported neither at the end of the
    // video nor when the announcement opens, but when that is dismissed.
    EXPECT_THAT(visiblePopups(), IsEmpty());
    video().watchToTheEnd();
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("+10 s")));
    EXPECT_THAT(calls, IsEmpty());
    tapButton("OK");
    EXPECT_THAT(calls, ElementsAre("rewarded"));
}

TEST_F(DialogsTest, ContinuingCanBeDeclinedOrCutShort) {
    offerContinue(true);
    tapButton("Give up");
    offerContinue(true);
    tapButton("+5 moves");
    // Closing the video before its end reports a skip, which is distinct from giving up in the
    // dialog.
    video().send(AdEventType::Closed);
    EXPECT_THAT(calls, ElementsAre("gave up", "skipped"));
    EXPECT_THAT(visiblePopups(), IsEmpty());
}

TEST_F(DialogsTest, ALessonsPanelSpansTheStage) {
    const Rect panel = screen->add<TutoPopup>(themedArt("PopupTutoComboGraph"))->popupBG().boundsOnStage();
    // The panel has to start at the stage's left edge, so it must cancel the offset of a screen
    // centred on a wider stage.
    EXPECT_EQ(panel.x, 0);
    EXPECT_EQ(panel.width, 600);
}

} // namespace
