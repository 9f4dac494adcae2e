#include "harness/Screens.h"

#include "game/Registry.h"
#include "game/screens/GameScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/WorldScreen.h"
#include "game/screens/tutos/FirstLessons.h"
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
    const int level = parseNumber<int>(argument).value_or(-1);
    if (level < 0 || level > Registry::nbLevels)
        throw std::invalid_argument("There is no level \"" + argument + "\"");
    return level;
}

GameType toGameType(const std::string& argument) {
    if (argument != "moves" && argument != "chrono")
        throw std::invalid_argument("There is no game mode \"" + argument + "\"");
    return argument == "moves" ? GameType::Moves : GameType::Chrono;
}

Opener levelResult(const std::string& argument) {
    const int iLevel = argument.empty() ? player().lastPlayedLevel : toLevel(argument);
    const int nbStars = std::max(player().levelState(iLevel), 0);
    return [=] {
        goToLevelResult({.score = SAMPLE_SCORE, .isMissionSuccess = nbStars > 0, .iLevel = iLevel, .nbStars = nbStars});
    };
}

Opener gameResult(const std::string& argument) {
    const GameType type = argument.empty() ? GameType::Moves : toGameType(argument);
    return [type] { goToGameResult(SAMPLE_SCORE, type); };
}

template <class Screen>
Opener plain(const std::string& /*argument*/) {
    return goTo<Screen>;
}

/// Each checks its argument and gives what opens the screen.
const std::map<std::string, Opener (*)(const std::string&)> SCREENS = {
    {"GameScreen",
     [](const std::string& argument) -> Opener { return [type = toGameType(argument)] { goTo<GameScreen>(type); }; }},
    {"LevelScreen",
     [](const std::string& argument) -> Opener { return [level = toLevel(argument)] { goToLevel(level); }; }},
    {"OptionsScreen", plain<OptionsScreen>},
    {"ResultLevelScreen", levelResult},
    {"ResultScreen", gameResult},
    {"WorldScreen", plain<WorldScreen>},
    {"TutoScreen0", plain<TutoScreen0>},
    {"TutoScreen1", plain<TutoScreen1>},
    {"TutoScreen2", plain<TutoScreen2>},
    {"TutoScreen3", plain<TutoScreen3>},
};

} // namespace

Opener screenOpener(const std::string& className, const std::string& argument) {
    const auto found = SCREENS.find(className);
    if (found == SCREENS.end())
        throw std::invalid_argument("There is no screen \"" + className + "\"");
    return found->second(argument);
}

} // namespace harness
