#include "game/hud/kit/Pictures.h"
#include "game/meta/LevelTable.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::WithParamInterface;

namespace {

std::string describe(const Rect& rect) {
    std::ostringstream text;
    text << "(" << rect.x << ", " << rect.y << ") to (" << rect.right() << ", " << rect.bottom() << ")";
    return text.str();
}

/// The lines of a list or a sentence, its heading included; 0 for a pattern.
int nbLinesOf(const Objective& objective) {
    if (objective.pattern())
        return 0;
    const auto& list = dynamic_cast<const Container&>(*objective.childAt(0));
    int nbLines = 1;
    for (int i = 1; i < list.nbChildren(); ++i) {
        const Node& previous = *list.childAt(i - 1);
        if (list.childAt(i)->y > previous.y + previous.height() / 2)
            ++nbLines;
    }
    return nbLines;
}

/// How large the list, the sentence or the pattern stands now.
double pulseScaleOf(const Objective& objective) {
    return objective.pattern() ? objective.pattern()->scaleX : objective.childAt(0)->scaleX;
}

/// A theme, by its place in the shop's list, and a language.
class HudLayoutTest : public FlowTest, public WithParamInterface<std::tuple<int, std::string>> {
protected:
    static constexpr Size STAGES[] = {{480, 800}, {600, 800}, {1080, 2340}};
    /// After the briefing's OK: a second's wait, then half a second of growth.
    static constexpr double PULSE_PEAK_SECONDS = 1.5;

    void startOn(Size stage) {
        start({.size = stage, .languageCode = std::get<std::string>(GetParam()), .hasAds = false});
        HeadlessGame::set("skin", std::get<int>(GetParam()));
        // A full deck takes the most room beside the objective.
        for (int slot = 0; slot < std::ssize(player().selectedCombo); ++slot) {
            player().hasCombo.at(slot) = true;
            player().selectedCombo.at(slot) = slot;
        }
        // A combo lesson would hold the objective still.
        player().hasSeenTutoCombo.fill(true);
    }

    /// On its briefing, which leaves the HUD where play will find it.
    LevelScreen& build(int iLevel) {
        goTo<LevelScreen>(iLevel, missionOf(*Registry::csvLevels, iLevel));
        wait(1.0 / 60);
        return level();
    }

    /// Closes the briefing and waits for the objective to be at its largest.
    void waitForThePulsePeak() {
        waitUntil([] { return !buttons("OK").empty(); });
        tapButton("OK");
        wait(PULSE_PEAK_SECONDS);
    }

    /// The HUD's band, as much of it as is on the stage.
    static Rect hudOf(const LevelScreen& screen) {
        return inkOnStage(*screen.bgHUD()).intersected(Rect::fromSize(KlnCore::stage->size()));
    }

    /// What lies around the objective: the HUD's frame, with the deck as its left wall.
    static Rect roomOf(const LevelScreen& screen) {
        const Rect hud = hudOf(screen);
        return Rect::fromEdges(std::max(hud.x, inkOnStage(*screen.deckView()).right()), hud.y, hud.right(),
                               hud.bottom());
    }

    /// A swell keeps a little off the frame line and the deck, or as far off as the objective at rest.
    static void expectClearOfTheFrame(const LevelScreen& screen, const Rect& rest, const std::string& where) {
        const Rect room = roomOf(screen);
        const Rect ink = inkOnStage(screen.objective());
        const double clearance = scaled(4) - 0.01;
        const std::pair<double, double> gaps[] = {{ink.x - room.x, rest.x - room.x},
                                                  {room.right() - ink.right(), room.right() - rest.right()},
                                                  {ink.y - room.y, rest.y - room.y},
                                                  {room.bottom() - ink.bottom(), room.bottom() - rest.bottom()}};
        for (const auto& [gap, restGap] : gaps)
            EXPECT_GE(gap, std::min(clearance, restGap - 0.01))
                << where << describe(ink) << " crowds " << describe(room);
    }

    static void expectInsideTheHud(const LevelScreen& screen, const std::string& where) {
        const Objective& objective = screen.objective();
        const Rect hud = hudOf(screen);
        const Rect ink = inkOnStage(objective);
        EXPECT_TRUE(hud.contains(ink)) << where << describe(ink) << " is out of the HUD " << describe(hud);

        const std::pair<const char*, const Node*> neighbours[] = {
            {"deck", screen.deckView()}, {"moves", screen.moves()},       {"clock", screen.chrono()},
            {"score", &screen.score()},  {"star bar", &screen.starBar()},
        };
        for (const auto& [name, neighbour] : neighbours) {
            if (neighbour) {
                EXPECT_FALSE(ink.overlaps(inkOnStage(*neighbour))) << where << describe(ink) << " is over the " << name;
            }
        }

        if (const Pattern* pattern = objective.pattern()) {
            Rect title;
            for (const NodePtr& child : objective.children())
                if (child.get() != pattern)
                    title = title.united(inkOnStage(*child));
            EXPECT_FALSE(title.overlaps(inkOnStage(*pattern))) << where << "the title is over the pattern";
        }
    }
};

TEST_P(HudLayoutTest, ObjectiveOfEveryLevelLiesInTheHudAtRestAndAtItsPulseAndBreaksAlikeAtEverySize) {
    std::map<Size, std::vector<int>, decltype([](Size a, Size b) { return a.width < b.width; })> nbLines;
    for (const Size stage : STAGES) {
        startOn(stage);
        for (int iLevel = 0; iLevel <= Registry::nbLevels; ++iLevel) {
            const LevelScreen& screen = build(iLevel);
            const std::string where = "level " + std::to_string(iLevel + 1) + " at " + std::to_string(stage.width) +
                                      "x" + std::to_string(stage.height) + ": ";
            expectInsideTheHud(screen, where);
            nbLines[stage].push_back(nbLinesOf(screen.objective()));

            const Rect rest = inkOnStage(screen.objective());
            waitForThePulsePeak();
            EXPECT_GT(pulseScaleOf(screen.objective()), 1) << where << "no pulse";
            expectInsideTheHud(screen, where + "at the pulse's peak, ");
            expectClearOfTheFrame(screen, rest, where + "at the pulse's peak, ");
        }
    }
    for (int iLevel = 0; iLevel <= Registry::nbLevels; ++iLevel)
        for (const Size stage : STAGES)
            EXPECT_EQ(nbLines[stage][iLevel], nbLines[STAGES[0]][iLevel])
                << "level " << iLevel + 1 << " at " << stage.width << "x" << stage.height;
}

// Every theme, for its font and its art, in both languages.
INSTANTIATE_TEST_SUITE_P(Themes, HudLayoutTest,
                         testing::Combine(testing::Range(0, Skin::NB_THEMES), testing::Values("en", "fr")),
                         [](const auto& info) {
                             return "theme" + std::to_string(std::get<int>(info.param)) + "_" +
                                    std::get<std::string>(info.param);
                         });

} // namespace
