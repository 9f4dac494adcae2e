/*
 * Answers each command line with one line of JSON. A reader found in COMMANDS takes its arguments
 * from Words and returns an Action, which runs on the game only once the line is known to have
 * nothing left over. A Refusal at either stage becomes an answer with ok set to false, while other
 * exceptions leave drive and end the session.
 */
#include "harness/Driver.h"

#include "harness/Screens.h"
#include "harness/StateReport.h"
#include "platform/core/Json.h"
#include "platform/core/ReleasePool.h"
#include "platform/core/Strings.h"
#include "platform/gfx/ImageFiles.h"

#include <iostream>

namespace harness {

using namespace platform;

namespace {

constexpr double MAX_COORDINATE = 1e6;
constexpr double MAX_WAIT_SECONDS = 1e7;
// Times 1000 this makes 1e15 milliseconds, below 2^53, so whole milliseconds stay exact in a
// double.
constexpr double MAX_CLOCK_SHIFT_SECONDS = 1e12;

/// The command is at fault, not the game.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For a step whose failure the command is to blame for.
template <class Step>
auto refusingOnError(const Step& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw Refusal(error.what());
    }
}

/// A line being read from left to right.
class Words {
public:
    explicit Words(std::string_view line) : _rest(trim(line)) {}

    std::string word() {
        // With no blank left, find_first_of gives npos and substr takes the whole rest. An empty
        // rest gives an empty word, which number then refuses.
        const std::string_view first = _rest.substr(0, _rest.find_first_of(" \t"));
        _rest = trim(_rest.substr(first.size()));
        return std::string(first);
    }

    double number(double min, double max) {
        const std::string text = word();
        const auto value = parseNumber<double>(text);
        // The range test is negated so that NaN, which fails both comparisons, is refused as well.
        if (!value || !(*value >= min && *value <= max))
            throw Refusal("Not a usable number: \"" + text + "\"");
        return *value;
    }

    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {number(-MAX_COORDINATE, MAX_COORDINATE), number(-MAX_COORDINATE, MAX_COORDINATE)}; }

    // Takes everything, blanks included, and leaves nothing for expectEnd to complain about.
    std::string rest() { return std::string(std::exchange(_rest, {})); }

    void expectEnd() const {
        if (!_rest.empty())
            throw Refusal("Unexpected \"" + std::string(_rest) + "\"");
    }

private:
    // A view into the caller's line, which must outlive this object. Actions therefore keep the
    // copies that word and rest return.
    std::string_view _rest;
};

/// Reading a command gives what carries it out, so that nothing happens unless the whole line is sound.
using Action = std::function<void(HeadlessGame& game, Json& answer)>;

template <class Effect>
Action onRuntime(Effect effect) {
    return [effect](HeadlessGame& game, Json&) { effect(game.runtime()); };
}

void press(Runtime& runtime, Point position) {
    // A tap during a held press is refused here, before its release, so the held press goes on.
    if (runtime.pointer().isPressed())
        throw Refusal("The pointer is pressed already");
    runtime.pointer().press(position);
}

Action readWait(Words& words) {
    // The capture reads the number while the line is being parsed, so a bad one is refused before
    // any time passes. The other readers capture their arguments in the same way.
    return [seconds = words.number(0, MAX_WAIT_SECONDS)](HeadlessGame& game, Json&) { game.wait(seconds); };
}

Action readTap(Words& words) {
    return onRuntime([at = words.point()](Runtime& runtime) {
        press(runtime, at);
        runtime.pointer().release();
    });
}

Action readPress(Words& words) {
    return onRuntime([at = words.point()](Runtime& runtime) { press(runtime, at); });
}

Action readMove(Words& words) {
    return onRuntime([to = words.point()](Runtime& runtime) { runtime.pointer().move(to); });
}

Action readType(Words& words) {
    return onRuntime([text = words.rest()](Runtime& runtime) { runtime.textTyped.emit(text); });
}

Action readClock(Words& words) {
    const double seconds = words.number(-MAX_CLOCK_SHIFT_SECONDS, MAX_CLOCK_SHIFT_SECONDS);
    return [seconds](HeadlessGame& game, Json&) { game.clock().shiftWallClock(seconds * 1000); };
}

Action readSet(Words& words) {
    const std::string path = words.word();
    return [path, value = words.rest()](HeadlessGame&, Json&) {
        // The JSON is parsed only when the action runs, but the guard still turns a malformed
        // value, an impossible field or a failed save into a refusal.
        refusingOnError([&] { HeadlessGame::set(path, Json::parse(value)); });
    };
}

Action readOpen(Words& words) {
    const std::string className = words.word();
    // The opener is looked up during reading, so a failure there is a refusal. Opening the screen
    // comes later, outside that guard, and an error in it ends the session.
    return onRuntime([open = refusingOnError([&] { return screenOpener(className, words.word()); })](Runtime&) {
        const ReleasePool pool;
        open();
    });
}

Action readShot(Words& words) {
    return onRuntime([path = words.rest()](Runtime& runtime) {
        const Bitmap picture = runtime.screenshot();
        // Only the saving is guarded: a bad path is the command's fault, a failing screenshot the
        // game's.
        refusingOnError([&] { savePng(picture, path); });
    });
}

const std::map<std::string, Action (*)(Words&)> COMMANDS = {
    {"wait", readWait},
    {"tap", readTap},
    {"press", readPress},
    {"move", readMove},
    {"release", [](Words&) { return onRuntime([](Runtime& runtime) { runtime.pointer().release(); }); }},
    {"type", readType},
    {"back", [](Words&) { return onRuntime([](Runtime& runtime) { runtime.pressKey(Key::Back); }); }},
    {"background", [](Words&) { return onRuntime([](Runtime& runtime) { runtime.setActive(false); }); }},
    {"foreground", [](Words&) { return onRuntime([](Runtime& runtime) { runtime.setActive(true); }); }},
    {"clock", readClock},
    {"set", readSet},
    {"open", readOpen},
    {"shot", readShot},
    {"state",
     [](Words&) -> Action {
         return [](HeadlessGame& game, Json& answer) { answer.update(reportState(game.recorders())); };
     }},
};

Json execute(HeadlessGame& game, const std::string& line) {
    try {
        Words words(line);
        const std::string name = words.word();
        // A blank line has an empty name and is answered as an unknown command.
        if (!COMMANDS.contains(name))
            throw Refusal("Unknown command \"" + name + "\"");
        const Action action = COMMANDS.at(name)(words);
        // Must stand between the reader and the action: "tap 10 20 30" is refused here without any
        // tap.
        words.expectEnd();
        Json answer = {{"ok", true}};
        action(game, answer);
        return answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

} // namespace

void drive(HeadlessGame& game, std::istream& commands, std::ostream& answers) {
    // The exit test comes first, so no further line is read once the game has exited. Invalid
    // UTF-8 is replaced, as dump would otherwise throw, and the flush lets a waiting reader have
    // each answer at once.
    for (std::string line; !game.runtime().hasExited() && std::getline(commands, line);)
        answers << execute(game, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace harness
