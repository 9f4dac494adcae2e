/*
 * Plays the campaign by finding buttons by label or art and tapping them, reading the player's
 * profile to know where it stands. Each attempt runs from a briefing to a result screen; between
 * attempts it returns to the map, clears what pops up there and opens the next level. The steps
 * wait for the screen or button they need, so their order must follow that of the game's screens.
 */
#include "bot/Playthrough.h"

#include "bot/Decks.h"
#include "bot/Strategy.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/meta/DorvAds.h"
#include "game/screens/levels/LevelScreen.h"
#include "harness/Buttons.h"
#include "harness/PlaySurvey.h"
#include "harness/Pupil.h"
#include "harness/Steps.h"

#include <algorithm>

namespace bot {
namespace {

using namespace game;
using namespace harness;

constexpr int LEVELS_BETWEEN_RESTARTS = 13;
constexpr int MAX_ATTEMPTS = 30;
constexpr double SLIDE_SECONDS = 0.6;
constexpr double THINKING_SECONDS = 0.5;
/// For the stars to land in their chest.
constexpr double LANDING_SECONDS = 2;

bool canTap(const std::string& labelOrArt) {
    return !buttonsNamed(labelOrArt).empty();
}

LevelScreen& level() {
    return dynamic_cast<LevelScreen&>(*playScreen());
}

// Gives the position of a combo's button among those that are owned but not equipped. With 0 to 5
// owned and 0, 1, 2, 4 in the deck, combo 5 has only 3 before it, so its index is 1.
std::size_t nbSpareCombosBefore(int combo) {
    std::size_t count = 0;
    for (int earlier = 0; earlier < combo; ++earlier)
        count += player().hasCombo.at(earlier) && std::ranges::count(player().selectedCombo, earlier) == 0;
    return count;
}

} // namespace

void Playthrough::launch(std::uint64_t seed) {
    // The old game is gone before the new one opens the same data folder.
    _app.reset();
    _app.emplace(_dataFolder, GameOptions{.seed = seed});
    waitForTheFirstScreen(*_app);
}

void Playthrough::walkThroughLessons() {
    harness::walkThroughLessons(*_app);
}

void Playthrough::playUntilWon(int level) {
    int nbAttempts = 0;
    // The condition is tested after an attempt, so at least one is made, and the method ends on
    // the result screen of the win, not on the map.
    for (attemptLevel(); player().levelState(level) < 1; attemptLevel()) {
        const int iLevel = player().lastUnlockedLevel;
        // A win unlocks the level after the one just played: after winning 5, 6 is greater than 5.
        // A loss, or a replay of an older level, is told by the same comparison against the last
        // unlocked level.
        const bool isWon = iLevel > player().lastPlayedLevel;
        nbAttempts = isWon ? 0 : nbAttempts + 1;
        if (nbAttempts >= MAX_ATTEMPTS)
            throw std::runtime_error(levelTitle(iLevel) + " was lost " + std::to_string(nbAttempts) +
                                     " times in a row");

        returnToTheMap();
        // Requires a win, so that repeated losses on level 13 do not restart the program each
        // time. The level number is the seed, which keeps the whole run repeatable.
        if (isWon && iLevel % LEVELS_BETWEEN_RESTARTS == 0)
            launch(static_cast<std::uint64_t>(iLevel));
        _app->tap(positionOfButton(levelTitle(iLevel)));
    }
}

// Waits for one button of that name at least; the index then picks among those that share it.
void Playthrough::press(const std::string& labelOrArt, std::size_t index) {
    waitUntil(*_app, [&] { return canTap(labelOrArt); });
    _app->tap(positionOfButton(labelOrArt, index));
    _app->wait(SLIDE_SECONDS);
}

void Playthrough::attemptLevel() {
    waitForScreen(*_app, "LevelScreen");
    followOverlay(*_app);
    changeDeck();
    press("OK");
    followOverlay(*_app);
    // The give-up button is looked for before the board, so a dialog is answered first. While
    // neither is ready, the loop just lets time pass. A board that accepts input but offers no
    // move makes value() throw.
    while (screenName() == "LevelScreen") {
        if (canTap("Give up"))
            press("Give up");
        else if (level().gameMap().acceptsInput())
            playMove(*_app, chooseMove(level()).value());
        _app->wait(THINKING_SECONDS);
    }
    waitForScreen(*_app, "ResultLevelScreen");
}

void Playthrough::changeDeck() {
    // The wanted deck is fixed once, but the player's deck is read again for each slot, because
    // every validated change alters it and with it the positions of the spare combos.
    const DeckSlots wanted = chooseDeck(level().missionVO(), player().selectedCombo);
    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        if (player().selectedCombo[slot] == wanted[slot])
            continue;
        press("Change");
        press("BtnSquareBlueHelp", nbSpareCombosBefore(wanted[slot]));
        press("Equip");
        press("BtnSquareBlue", slot);
        press("Validate");
        ++_nbDeckChanges;
    }
    // Catches a tap that landed on the wrong button, before a level is played with the wrong deck.
    if (player().selectedCombo != wanted)
        throw std::runtime_error("The deck editor did not equip what the bot chose");
}

void Playthrough::returnToTheMap() {
    _app->tap(positionOfButton(canTap("Next!") ? "Next!" : "BtnWorld"));
    waitForScreen(*_app, "WorldScreen");
    // Dealt with before the map's own buttons are looked for.
    if (Registry::dorvAds->isAdLaunched())
        _app->tap({240, 400});
    if (canTap("OK"))
        press("OK");
    _app->wait(LANDING_SECONDS);
    // Looks again after each chest, since another one may be waiting.
    while (canTap(Locale::text(TAP_TO_OPEN))) {
        press(Locale::text(TAP_TO_OPEN));
        press(Locale::text(CLAIM_REWARDS));
        _app->wait(LANDING_SECONDS);
        ++_nbChests;
    }
    // The limit is the time for one life, turned into seconds, with one second to spare.
    waitUntil(
        *_app, [] { return player().latestNbLives > 0; }, Registry::LIFE_TIME * 60 + 1);
}

} // namespace bot
