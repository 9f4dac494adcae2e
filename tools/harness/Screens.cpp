/*
 * Turns a screen's name and one text argument into a function that opens it. A table maps each
 * name to a maker, which checks the argument if it uses one and returns the opener; the switch
 * happens only when that opener is called. A bad name or argument therefore fails before anything
 * on the stage changes. Some names stand for a state of a screen, such as a result with the rating
 * popup on it or the shop with a page added.
 */
#include "harness/Screens.h"

#include "game/Registry.h"
#include "game/screens/ComboScreen.h"
#include "game/screens/DebugScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/Routes.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/comboPages/PageCombos.h"
#include "game/screens/comboPages/PageRemoveAds.h"
#include "game/screens/dailyRewards/DailyRewardScreen.h"
#include "game/screens/levels/WorldScreen.h"
#include "game/screens/tutos/FirstLessons.h"
#include "game/screens/tutos/Introductions.h"
#include "game/screens/tutos/TutoScreen3.h"
#include "platform/core/Strings.h"

#include <stdexcept>

namespace harness {

using namespace game;

namespace {

using Opener = std::function<void()>;

/// What a result screen shows when no game has led to it.
constexpr int SAMPLE_SCORE = 2480;

int toLevel(const std::string& argument) {
    if (argument.empty())
        return player().lastPlayedLevel;
    // Text that gives no number becomes -1, so it fails the same range check as a negative level.
    // Both 0 and nbLevels itself pass.
    const int level = parseNumber<int>(argument).value_or(-1);
    if (level < 0 || level > Registry::nbLevels)
        throw std::invalid_argument("There is no level \"" + argument + "\"");
    return level;
}

GameType toGameType(const std::string& argument) {
    if (argument.empty())
        return GameType::Moves;
    // This check has to come first, because the line below takes anything other than "moves" for
    // Chrono.
    if (argument != "moves" && argument != "chrono")
        throw std::invalid_argument("There is no game mode \"" + argument + "\"");
    return argument == "moves" ? GameType::Moves : GameType::Chrono;
}

Opener levelResult(const std::string& argument) {
    const int iLevel = toLevel(argument);
    // A negative state counts as no stars: -1 gives 0 stars and a failed mission, 2 gives 2 stars
    // and a success. It is read when the opener is made, not when it runs.
    const int nbStars = std::max(player().levelState(iLevel), 0);
    return [=] {
        goToLevelResult({.score = SAMPLE_SCORE, .isMissionSuccess = nbStars > 0, .iLevel = iLevel, .nbStars = nbStars});
    };
}

Opener gameResult(const std::string& argument) {
    // The capture converts the argument now, so a bad one throws at once, while countGame() waits
    // until the opener runs.
    return [type = toGameType(argument)] { goToGameResult(countGame(SAMPLE_SCORE, type)); };
}

Opener ratingPrompt(const std::string& argument) {
    return [openResult = gameResult(argument)] {
        openResult();
        // The popup is added to whichever result screen is current, so the result must have been
        // opened first.
        currentScreenAs<ResultScreen>()->addRatingPopup();
    };
}

// The argument is ignored, not refused.
template <class Screen>
Opener plain(const std::string& /*argument*/) {
    return goTo<Screen>;
}

/// The argument, if any, is the level that its Back button leads to.
Opener shop(const std::string& argument) {
    // An empty argument must be caught here, since toLevel() would turn it into the last played
    // level instead of none.
    const auto level = argument.empty() ? std::nullopt : std::optional(toLevel(argument));
    return [level] { goToShop(level); };
}

Opener gameModesPage(const std::string& /*argument*/) {
    // Whether the page can be opened depends on the current player, and is settled while the
    // opener is made.
    if (player().hasHitChronoGameModes)
        throw std::invalid_argument("The shop has no page for the game modes once they are bought");
    return [] { goTo<ComboScreen>(ComboScreen::GAME_MODES_PAGE); };
}

/// Opens a shop on one more page, after its own.
template <class Page, class... Args>
void openExtraPage(Args... args) {
    const auto host = std::make_shared<ComboScreen>();
    KlnCore::switchToScreen(host);
    host->addPage<Page>(args...);
    // Pages count from zero, so the one just added comes last: with three pages before it, there
    // are four and it is number 3.
    host->marketSwipe().jumpToPage(host->marketSwipe().nbPages() - 1);
}

Opener combosPage(const std::string& argument) {
    if (!argument.empty() && argument != "tuto")
        throw std::invalid_argument("The combo catalogue has no option \"" + argument + "\"");
    // Only "tuto" or nothing gets this far, so any argument left means that the lesson is wanted.
    return [hasLesson = !argument.empty()] { openExtraPage<PageCombos>(hasLesson); };
}

/// Each checks its argument and gives what opens the screen.
const auto& screens() {
    // Built once, on the first call. The makers are plain function pointers, so the lambdas in the
    // table cannot capture anything. The map sorts by name, which is also the order that
    // screenNames() gives.
    static const std::map<std::string, Opener (*)(const std::string&)> table = {
        {"DailyRewardScreen", plain<DailyRewardScreen>},
        {"DebugScreen", plain<DebugScreen>},
        {"GameScreen",
         [](const std::string& argument) -> Opener {
             return [type = toGameType(argument)] { goTo<GameScreen>(type); };
         }},
        {"LevelScreen",
         [](const std::string& argument) -> Opener { return [level = toLevel(argument)] { goToLevel(level); }; }},
        {"OptionsScreen", plain<OptionsScreen>},
        {"RatingPopup", ratingPrompt},
        {"ResultLevelScreen", levelResult},
        {"ResultScreen", gameResult},
        {"WorldScreen", plain<WorldScreen>},
        {"TitleScreen", plain<TitleScreen>},
        {"TutoScreen0", plain<TutoScreen0>},
        {"TutoScreen1", plain<TutoScreen1>},
        {"TutoScreen2", plain<TutoScreen2>},
        {"TutoScreen3", plain<TutoScreen3>},
        {"ComboScreen", shop},
        {"PageThemes", plain<ComboScreen>},
        {"PageGameModes", gameModesPage},
        {"PageCombos", combosPage},
        {"PageRemoveAds", [](const std::string&) -> Opener { return [] { openExtraPage<PageRemoveAds>(); }; }},
        {"TutoTimeScreen", plain<TutoTimeScreen>},
        {"TutoMarketScreen", plain<TutoMarketScreen>},
    };
    return table;
}

} // namespace

// The name must match exactly, case included. The maker runs here, so what it throws reaches the
// caller of this function and not whoever runs the opener later.
Opener screenOpener(const std::string& className, const std::string& argument) {
    const auto found = screens().find(className);
    if (found == screens().end())
        throw std::invalid_argument("There is no screen \"" + className + "\"");
    return found->second(argument);
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    names.reserve(screens().size());
    for (const auto& [name, opener] : screens())
        names.push_back(name);
    return names;
}

} // namespace harness
