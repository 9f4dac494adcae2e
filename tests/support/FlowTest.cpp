#include "support/FlowTest.h"

#include "harness/Screens.h"

using namespace harness;

namespace {

constexpr double FIRST_SCREEN_SECONDS = 0.25;
constexpr double SWITCH_SECONDS = 1;

} // namespace

void FlowTest::start(const GameOptions& options) {
    app.emplace(dataFolder.path(), options);
    wait(FIRST_SCREEN_SECONDS + SWITCH_SECONDS);
}

void FlowTest::open(const std::string& className, const std::string& argument) {
    screenOpener(className, argument)();
    wait(SWITCH_SECONDS);
}

void FlowTest::waitUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (int nbFrames = 0; !condition(); ++nbFrames) {
        if (nbFrames > maxSeconds * platform::FRAMES_PER_SECOND)
            throw std::runtime_error("Still waiting on " + screenName() + ", which shows " +
                                     testing::PrintToString(visibleTexts()));
        app->runtime().step();
    }
}

std::vector<ButtonSighting> FlowTest::buttons(const std::string& labelOrArt) {
    auto found = reachableButtons();
    std::erase_if(found,
                  [&](const ButtonSighting& button) { return button.label != labelOrArt && button.art != labelOrArt; });
    return found;
}

void FlowTest::tapButton(const std::string& labelOrArt, std::size_t index) {
    const auto found = buttons(labelOrArt);
    if (index >= found.size())
        throw std::runtime_error("No button \"" + labelOrArt + "\" can be reached among " +
                                 testing::PrintToString(visibleTexts()));
    tap(found[index].position);
}

std::vector<std::string> FlowTest::takeEvents(EventKind kind) {
    auto names = app->recorders().events->namesOf(kind);
    app->recorders().events->take();
    return names;
}
