/*
 * Plays the game at random and throws as soon as a check fails. roam starts a game with drawn
 * options and a made-up profile, opens the requested screen, then performs weighted random actions
 * and checks the profile after each. Finally it releases the pointer, waits for any uncovered
 * board to accept input, and looks for a map where a level can be started. Restarting replaces the
 * whole game, so nothing taken from the old one may be kept across an action.
 */
#include "harness/Monkey.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "harness/PlaySurvey.h"
#include "harness/Screens.h"
#include "harness/Survey.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"

#include <numeric>

namespace harness {

using namespace game;

namespace {

constexpr std::array<Size, 3> SIZES = {{{480, 800}, {600, 800}, {360, 780}}};
constexpr double MINUTE_MS = 60'000;
// 21 minutes, 25 hours and about 317 years; jumpClock goes forwards or backwards by one of them.
constexpr std::array CLOCK_JUMPS_MS = {21 * MINUTE_MS, 25 * 60 * MINUTE_MS, 1e13};
constexpr int MAX_SETTLING_SECONDS = 60;
constexpr int MAX_STEPS_HOME = 3000;

void require(bool isTrue, const std::string& complaint) {
    if (!isTrue)
        throw std::runtime_error(complaint + " on " + screenName() + " under [" + join(visiblePopups(), ", ") +
                                 "], showing: " + join(visibleTexts(), " | "));
}

void checkProfile() {
    require(player().totalCoins >= 0, "Negative coins");
    require(player().latestNbLives >= 0 && player().latestNbLives <= Registry::MAX_NB_LIVES, "Lives out of range");
    require(player().currentNbStars >= 0, "Negative stars");
    for (const BoosterType type : BOOSTER_TYPES)
        require(player().nbBooster(type) >= Player::BOOSTER_LOCKED, "Negative boosters");
}

/// Where to tap the tiles that the pointer can reach, by colour.
std::map<int, std::vector<Point>> reachableTiles(const GameMap& board) {
    std::map<int, std::vector<Point>> found;
    const Cells cells = board.cells();
    for (const Cell cell : cells.cellsByRow()) {
        const Point center = centerOnStage(board, cell);
        const Tile* tile = board.tileAt(cell);
        // The pointer's target at the tile's centre must lie within the tile, which leaves out
        // tiles covered by something else.
        if (tile && runtime().pointer().targetAt(center).isWithin(*tile))
            found[tile->type()].push_back(center);
    }
    return found;
}

bool canStartALevel() {
    return screenName() == "WorldScreen" && std::ranges::any_of(reachableButtons(), [](const ButtonSighting& button) {
               return button.label == levelTitle(player().lastUnlockedLevel);
           });
}

} // namespace

void Monkey::roam(const std::string& screen, int nbActions) {
    _options = {.size = pick(SIZES), .languageCode = oneIn(2) ? "en" : "fr", .hasAds = !oneIn(4)};
    restart();
    makeUpPlayer();
    // That page is only there while the modes are for sale.
    player().hasHitChronoGameModes = screen != "PageGameModes" && oneIn(2);
    screenOpener(screen)();

    for (int i = 0; i < nbActions; ++i) {
        act();
        if (runtime().hasExited())
            restart();
        checkProfile();
        // Empties the log after each action, so that it does not grow throughout a long run.
        _game->recorders().events->take();
    }
    // holdOrRelease may have left the pointer pressed.
    runtime().pointer().release();
    // The developer's automatic player leaves its last board still.
    if (screen != "DebugScreen")
        expectTheBoardToAnswer();
    findTheMap();
}

void Monkey::restart() {
    _options.seed = _random.below(std::numeric_limits<int>::max());
    // emplace destroys the old game before it builds the new one, so the two never use the folder
    // at once. Only the seed changes; the size, language and ads stay as roam drew them.
    _game.emplace(_dataFolder.path(), _options);
}

void Monkey::makeUpPlayer() {
    Player& profile = player();
    // Besides the newcomers without a win, the + 1 lets the draw reach a profile that has won
    // nbLevels levels.
    const int nbLevelsWon = oneIn(5) ? 0 : _random.below(Registry::nbLevels + 1);
    for (int level = 0; level < nbLevelsWon; ++level)
        profile.recordWin(level, _random.below(4));
    profile.hasSeenTuto = nbLevelsWon > 0;
    profile.lastPlayedLevel = profile.lastUnlockedLevel;
    profile.totalCoins = pick(std::array{0, 100, 1500, 20'000});
    profile.latestNbLives = _random.below(Registry::MAX_NB_LIVES + 1);
    profile.latestUpdateOnLives = _game->clock().wallMs();
    for (const BoosterType type : BOOSTER_TYPES)
        profile.nbBooster(type) = _random.below(4) - 1;
    // Each 12 wins open one more combo from index 2 on, as far as the price list goes: 30 wins
    // give a bound of 2 + 30 / 12 = 4, so combos 2 and 3 are set.
    for (int combo = 2; combo < std::min<int>(2 + nbLevelsWon / 12, Registry::comboPrices.size()); ++combo)
        profile.hasCombo.at(combo) = true;
    // Setting the skin also repairs and saves the profile, so the fields written directly above
    // are saved with it.
    HeadlessGame::set("skin", _random.below(Skin::NB_THEMES));
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    // The weights add up to 1000, so a move is tried once in four actions on average and a restart
    // comes once in a thousand. The sum is computed below, so a weight can change without
    // adjusting the others.
    static constexpr std::array<Habit, 12> HABITS = {{
        {120, &Monkey::tapAnywhere},
        {170, &Monkey::tapButton},
        {250, &Monkey::playMove},
        {60, &Monkey::slide},
        {20, &Monkey::holdOrRelease},
        {40, &Monkey::pressBack},
        {5, &Monkey::type},
        {20, &Monkey::toggleForeground},
        {14, &Monkey::jumpClock},
        {200, &Monkey::waitAMoment},
        {100, &Monkey::waitAWhile},
        {1, &Monkey::restart},
    }};
    int draw = _random.below(std::transform_reduce(HABITS.begin(), HABITS.end(), 0, std::plus(),
                                                   [](const Habit& habit) { return habit.weight; }));
    // Takes the weights off the draw in row order until it turns negative: 130 becomes 10 after
    // tapAnywhere, then -160 at tapButton, which is chosen. The draw is below the sum, so a row is
    // always found.
    const auto habit = std::ranges::find_if(HABITS, [&](const Habit& row) { return (draw -= row.weight) < 0; });
    (this->*habit->action)();
}

Point Monkey::anyPoint() {
    return {_random.between(0, _options.size.width), _random.between(0, _options.size.height)};
}

void Monkey::tapAnywhere() {
    _game->tap(anyPoint());
}

void Monkey::tapButton() {
    const auto buttons = reachableButtons();
    if (buttons.empty())
        return;
    const Point position = pick(buttons).position;
    _game->tap(position);
    // Now and then taps twice with no frame in between, unless the first tap has already ended the
    // game.
    if (oneIn(4) && !runtime().hasExited())
        _game->tap(position);
}

void Monkey::playMove() {
    const auto tiles = playScreen() ? reachableTiles(playScreen()->gameMap()) : std::map<int, std::vector<Point>>();
    if (tiles.empty())
        return;
    std::vector<Point> ofOneColor = pick(tiles).second;
    // Taps up to three different tiles of one colour. Each is erased once picked, so that none is
    // tapped twice, and a colour with fewer reachable tiles gets fewer taps.
    for (int i = 0; i < 3 && !ofOneColor.empty(); ++i) {
        const Point tile = pick(ofOneColor);
        std::erase(ofOneColor, tile);
        _game->tap(tile);
    }
}

void Monkey::slide() {
    Pointer& pointer = runtime().pointer();
    pointer.press(anyPoint());
    pointer.move(anyPoint());
    pointer.release();
}

void Monkey::holdOrRelease() {
    Pointer& pointer = runtime().pointer();
    if (pointer.isPressed())
        pointer.release();
    else
        pointer.press(anyPoint());
}

void Monkey::pressBack() {
    runtime().pressKey(Key::Back);
}

void Monkey::type() {
    // A digit, a lone sign, a number too large for 32 bits and a letter outside ASCII.
    runtime().textTyped.emit(pick(std::array<std::string, 4>{"1", "-", "99999999999", "é"}));
}

void Monkey::toggleForeground() {
    runtime().setActive(!runtime().isActive());
}

void Monkey::jumpClock() {
    _game->clock().shiftWallClock(pick(CLOCK_JUMPS_MS) * (oneIn(2) ? 1 : -1));
}

void Monkey::waitAMoment() {
    _game->wait(_random.between(0, 0.4));
}

void Monkey::waitAWhile() {
    _game->wait(_random.between(0.4, 2));
}

void Monkey::expectTheBoardToAnswer() {
    // Other screens and boards under a popup do not count as waiting, so only an uncovered board
    // that refuses input does.
    const auto isWaitingOnTheBoard = [] {
        return (screenName() == "GameScreen" || screenName() == "LevelScreen") && visiblePopups().empty() &&
               !playScreen()->gameMap().acceptsInput();
    };
    // Looks again after each second, so it stops as soon as the board answers and gives up after
    // 60.
    for (int i = 0; i < MAX_SETTLING_SECONDS && isWaitingOnTheBoard(); ++i)
        _game->wait(1);
    require(!isWaitingOnTheBoard(), "The board never answered");
}

/// By what a player can do short of ending the program.
void Monkey::findTheMap() {
    // waitAWhile is needed among these, since the other four let no time pass and the game would
    // not advance.
    static constexpr std::array STEPS = {&Monkey::tapButton, &Monkey::pressBack, &Monkey::playMove,
                                         &Monkey::tapAnywhere, &Monkey::waitAWhile};
    for (int i = 0; i < MAX_STEPS_HOME && !canStartALevel(); ++i) {
        const auto popups = visiblePopups();
        // A random tap could confirm the exit, so this popup is only ever answered with Back.
        if (!popups.empty() && popups.back() == "ExitPopup")
            pressBack();
        else
            (this->*pick(STEPS))();
    }
    // Checked again because the loop also ends when its 3000 steps run out.
    require(canStartALevel(), "The map is out of reach");
}

} // namespace harness
