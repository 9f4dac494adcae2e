/*
 * Runs levels in the real game by stepping its runtime and tapping the tiles of each chosen move.
 * A game goes from opening the level, through turns that wait for the board to accept input, to an
 * outcome read off the screen. The outcome is read once, at the end, because reading it adds the
 * bonus to the screen's score.
 */
#include "bot/Arena.h"

#include "EmbeddedAssets.h"
#include "bot/Decks.h"
#include "bot/Strategy.h"
#include "game/Assets.h"
#include "game/Registry.h"

#include <utility>

namespace bot {

using namespace game;

namespace {

constexpr platform::Size STAGE_SIZE = {480, 800};
/// Until the first screen is up.
constexpr double START_UP_SECONDS = 0.5;
/// Gives every level seeds of its own.
constexpr std::uint64_t SEEDS_A_LEVEL = 1'000'000;

/// The bonus is added at once, instead of being counted down.
Outcome outcomeOf(LevelScreen& screen) {
    // A game that was not won is stuck when the play loop stopped for want of a move, before the
    // board reported an end. Otherwise it is a plain loss.
    if (!screen.isMissionSuccess())
        return {.isStuck = !screen.gameMap().hasReportedEnd(), .score = screen.score().currentScore()};
    const Chrono* chrono = screen.chrono();
    const int nbLeft = chrono ? static_cast<int>(chrono->getRemainingTime()) : screen.moves()->nbMoves();
    // Must come before the score and the stars are read below, as both are to include the bonus.
    screen.addPoints(nbLeft * (chrono ? StarBar::SECOND_BAR_INCREMENT : StarBar::HIT_BAR_INCREMENT));
    return {
        .isWon = true, .nbLeft = nbLeft, .score = screen.score().currentScore(), .nbStars = screen.starBar().nbStars()};
}

} // namespace

Arena::Arena(const std::optional<std::string>& levels)
    : _assets(embeddedAssets()), _runtime(_assets, STAGE_SIZE, _clock, 1) {
    // Added before the game is created, so that it starts with this table.
    if (levels)
        _assets.add(Assets::LEVELS_FILE, *levels);
    _runtime.install(_recorders.services());
    _game.emplace();
    wait(START_UP_SECONDS);
}

LevelScreen& Arena::open(int level, int seed) {
    MissionVO mission = missionOf(*Registry::csvLevels, level);
    player().selectedCombo = usualDeckAt(*Registry::csvLevels, level, newestComboSlot);
    // Only this copy loses its lesson. The deck above and the guided move in play() are worked out
    // from the table, where the lesson still stands.
    mission.lesson = {};

    _recorders.events->take();
    // Level 44 with seed 3 gives 44,000,003, so levels do not share seeds below a million. Set
    // before the screen is created, for the deal to depend on it.
    _runtime.random() = Random(level * SEEDS_A_LEVEL + seed);
    goTo<LevelScreen>(level, std::move(mission), LevelOptions{.skipPopup = true});
    return dynamic_cast<LevelScreen&>(*KlnCore::currentScreen);
}

Outcome Arena::play(int level, int seed) {
    LevelScreen& screen = open(level, seed);
    std::optional<Triple> guided = guidedMoveOf(missionOf(*Registry::csvLevels, level));
    while (waitForTurn(screen)) {
        // The exchange empties the guided move as it is used, so later turns go to the strategy.
        const std::optional<Triple> move = guided ? std::exchange(guided, std::nullopt) : chooseMove(screen);
        if (!move)
            break;
        for (const Cell cell : *move)
            screen.gameMap().tapTile(*screen.gameMap().tileAt(cell));
    }
    return outcomeOf(screen);
}

void Arena::wait(double seconds) {
    for (int frame = 0; frame < seconds * platform::FRAMES_PER_SECOND; ++frame)
        _runtime.step();
}

bool Arena::waitForTurn(const LevelScreen& screen) {
    const GameMap& board = screen.gameMap();
    double framesToThink = screen.chrono() ? SECONDS_A_MOVE * platform::FRAMES_PER_SECOND : 0;
    while (!board.hasReportedEnd()) {
        // The countdown moves only on frames that accept input, so falling tiles do not use up
        // thinking time. Without a clock it starts at 0 and the first such frame passes at once.
        if (board.acceptsInput() && --framesToThink < 0)
            return true;
        _runtime.step();
    }
    return false;
}

} // namespace bot
