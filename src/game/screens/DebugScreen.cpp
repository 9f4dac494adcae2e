/*
 * Lays out a panel of labelled buttons in two columns and wires each to a small action. Profile
 * edits come from a table and share one save; the level commands read their numbers from text
 * fields and check them first. The output box serves both the report and the refusals of that
 * check. Automatic play travels with a record handed to the level screen, while the screenshot run
 * keeps itself going with timed calls.
 */
#include "game/screens/DebugScreen.h"

#include "game/Assets.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "game/hud/kit/Buttons.h"
#include "game/meta/LevelTable.h"
#include "game/meta/TrackReport.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/LevelScreen.h"
#include "kiln/save/KlnSave.h"
#include "kiln/utils/KlnU.h"
#include "platform/core/Strings.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double LABEL_SIZE = 24;
constexpr double FIRST_ROW_Y = 50;
constexpr double ROW_PITCH = 100;
constexpr double RIGHT_COLUMN_X = 220;
constexpr Point BACK_POSITION = {180, 720};

constexpr Point OUTPUT_POSITION = {RIGHT_COLUMN_X, 126};
constexpr Point OUTPUT_SIZE = {250, 64};
constexpr double OUTPUT_TEXT_SIZE = 14;
constexpr Point UNLOCK_POSITION = {300, 200};
constexpr Point CAPTION_POSITION = {RIGHT_COLUMN_X - 10, 360};
constexpr double RANGE_Y = 400;
constexpr double FIELD_PITCH = 70;
constexpr Point FIELD_SIZE = {56, 40};
constexpr double FIELD_TEXT_SIZE = 22;

constexpr double SECONDS_PER_SCREENSHOT = 1;

// Changes the levels that already have an entry in the profile and adds none.
void unlockAll() {
    constexpr int ALL_STARS = 3;
    for (auto& [level, state] : player().levelStates)
        state = ALL_STARS;
}

// The order matters: the store is emptied before a profile is opened from it, and the flag is set
// last, on the profile just opened. Set earlier, it would go to the one being replaced.
void startAfreshWithoutLessons() {
    KlnCore::localSave->erase();
    Registry::openProfile();
    applyPreferences();
    player().hasSeenTuto = true;
}

/// Each is followed by a save.
constexpr std::pair<const char*, void (*)()> PROFILE_EDITS[] = {
    {"REMOVE ADS", [] { player().isAdOff = true; }},
    {"RESTORE ADS", [] { player().isAdOff = false; }},
    {"+1000", [] { player().totalCoins = KlnU::addCapped(player().totalCoins, 1000); }},
    {"Coins = 0", [] { player().totalCoins = 0; }},
    {"Unlock all", unlockAll},
    {"WS no tuto", startAfreshWithoutLessons},
};

/// In the first theme, whichever is current.
ButtonPtr plainButton(std::string_view symbol, const char* label, int pressOffset) {
    auto button = std::make_shared<KlnButton>(KlnSwf::getBmpAtFrame(symbol, 1), KlnSwf::getBmpAtFrame(symbol, 2));
    button->setOffsets(0, pressOffset);
    addLabel(*button, label, LABEL_SIZE);
    return button;
}

std::shared_ptr<TextField> makeField(Point position, Point size, double textSize, TextField::Kind kind) {
    const TextFormat format{.font = {.name = Assets::Station, .size = scaled(textSize)}, .color = SLATE};
    auto field = std::make_shared<TextField>(Size{scaledInt(size.x), scaledInt(size.y)}, format, kind);
    field->setPosition(scaled(position));
    return field;
}

/// What is no number reads 0, but one too long for an int must not pass for the first level.
int numberIn(const TextField& field) {
    // Well within a 32-bit int, whose maximum is about 2.147e9. Converting a double outside the
    // int's range is undefined, hence the clamp before the cast: 99999999999 reads as 1000000000,
    // which is still far too high to be taken for a level.
    constexpr double LIMIT = 1e9;
    const double number = parseNumber<double>(trim(field.text())).value_or(0);
    return std::isfinite(number) ? static_cast<int>(std::clamp(number, -LIMIT, LIMIT)) : 0;
}

// With a null record the level is simply opened for play.
void playWithoutBriefing(int iLevel, std::shared_ptr<AutoPlayRecord> record = nullptr) {
    goTo<LevelScreen>(iLevel, missionOf(*Registry::csvLevels, iLevel),
                      LevelOptions{.skipPopup = true, .objIA = std::move(record)});
}

/// Both bounds are left out. The root owns the waits, since the run outlives every screen that it shows.
void showLevelsBetween(int after, int before) {
    // With 0 and 3, levels 1 and 2 are shown. Neighbouring, equal or reversed bounds show nothing,
    // which is also how the run ends.
    if (after + 1 >= before)
        return;
    // Each call shows one level and books the next, so a single wait is pending at a time. The
    // bounds are captured by value because they must outlast this call.
    delayedCall(*KlnCore::getKlnCore(), SECONDS_PER_SCREENSHOT, [after, before] {
        playWithoutBriefing(after + 1);
        showLevelsBetween(after + 1, before);
    });
}

// Rows start at 50 and lie 100 apart: row 4 is at 450, and row 6, the last one used, at 650, above
// the BACK button at 720.
constexpr double rowY(int row) {
    return FIRST_ROW_Y + row * ROW_PITCH;
}

} // namespace

DebugScreen::DebugScreen() {
    addProfileButtons();
    addReport();
    addLevelUnlock();
    addLevelRuns();
    addCommand("Show stats", {RIGHT_COLUMN_X, rowY(6)}, [] { KlnCore::showStats(KlnCore::scale); });
    addButton(*this, plainButton("BtnBigBlue", "BACK", 5), BACK_POSITION, goToWorld);
}

void DebugScreen::addProfileButtons() {
    // Kept apart from the table, whose edits each end with a save: here the store is left erased.
    addCommand("WIPE SAVE", {0, rowY(0)}, [] { KlnCore::localSave->erase(); });
    // Starts at 1 because the wipe button holds row 0. The six edits fill rows 1 to 6.
    for (int row = 1; const auto& [label, edit] : PROFILE_EDITS) {
        // Copies the function pointer, so that the action doesn't refer to the loop's variable.
        addCommand(label, {0, rowY(row++)}, [edit = edit] {
            edit();
            saveProfile();
        });
    }
}

void DebugScreen::addReport() {
    // This box must exist before a level command runs, since checkLevel() writes to it whatever
    // the outcome.
    _output = addChild(makeField(OUTPUT_POSITION, OUTPUT_SIZE, OUTPUT_TEXT_SIZE, TextField::Kind::ReadOnly));
    addCommand("GET REPORT", {RIGHT_COLUMN_X, rowY(0)},
               [this] { _output->setText(TrackReport::getReportValues() + "\n****COPIED IN MEMORY!****"); });
}

void DebugScreen::addLevelUnlock() {
    // The field is 56 wide from x 220, so it ends at 276, clear of the button at 300.
    _level = addField("0", {RIGHT_COLUMN_X, UNLOCK_POSITION.y});
    addCommand("UNLOCK LEVEL", UNLOCK_POSITION, [this] { unlockLevel(); });
}

void DebugScreen::addLevelRuns() {
    addPlatedText(*this, "MIN LEVEL | MAX LEVEL | REPEAT", {.size = 14, .width = 250, .height = 40}, CAPTION_POSITION);
    // The three fields start at 220, 290 and 360, which leaves 14 units between them.
    _minLevel = addField("0", {RIGHT_COLUMN_X, RANGE_Y});
    _maxLevel = addField("2", {RIGHT_COLUMN_X + FIELD_PITCH, RANGE_Y});
    _nbRepeats = addField("2", {RIGHT_COLUMN_X + 2 * FIELD_PITCH, RANGE_Y});
    addCommand("IA play", {RIGHT_COLUMN_X, rowY(4)}, [this] { startAutoPlay(); });
    addCommand("Screenshot", {RIGHT_COLUMN_X, rowY(5)}, [this] { startScreenshots(); });
}

void DebugScreen::addCommand(const char* label, Point position, std::function<void()> action) {
    addButton(*this, plainButton("BtnBigGreen", label, 3), position, std::move(action));
}

DebugScreen::Field DebugScreen::addField(const char* text, Point position) {
    Field field = addChild(makeField(position, FIELD_SIZE, FIELD_TEXT_SIZE, TextField::Kind::Editable));
    field->setText(text);
    return field;
}

void DebugScreen::unlockLevel() {
    // As the map shows it.
    constexpr int FIRST_NUMBER = 1;
    if (!checkLevel(_level, FIRST_NUMBER))
        return;
    // Back to the index from 0 that the profile uses: typing 5 opens level index 4.
    const int iLevel = numberIn(*_level) - FIRST_NUMBER;
    player().setLevelState(iLevel, Player::LEVEL_OPEN);
    // Both markers move to this level, even when the player had already got further.
    player().lastPlayedLevel = player().lastUnlockedLevel = iLevel;
    saveProfile();
}

void DebugScreen::startAutoPlay() {
    // Stops at the first bad field. Were both always checked, a valid maximum would clear the
    // message about the minimum. The number of repeats is taken as typed, and text that is no
    // number counts as 0.
    if (!checkLevel(_minLevel) || !checkLevel(_maxLevel))
        return;
    const AutoPlayRecord record{.endLevel = numberIn(*_maxLevel), .nbLoops = numberIn(*_nbRepeats)};
    playWithoutBriefing(numberIn(*_minLevel), std::make_shared<AutoPlayRecord>(record));
}

void DebugScreen::startScreenshots() {
    // These fields count from 0, unlike the unlock field, and the two levels named are themselves
    // not shown.
    if (checkLevel(_minLevel) && checkLevel(_maxLevel))
        showLevelsBetween(numberIn(*_minLevel), numberIn(*_maxLevel));
}

bool DebugScreen::checkLevel(const Field& field, int firstNumber) {
    const int lastNumber = firstNumber + Registry::nbLevels;
    const int number = numberIn(*field);
    const bool isLevel = number >= firstNumber && number <= lastNumber;
    // A valid number empties the box, so an old refusal or report doesn't stay on view.
    _output->setText(isLevel ? ""
                             : "No such level: use " + std::to_string(firstNumber) + " to " +
                                   std::to_string(lastNumber) + " here");
    return isLevel;
}

} // namespace game
