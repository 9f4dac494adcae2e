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
    /// After the briefing's OK: the HUD is in place within three quarters of a second, and the objective swells after a
    /// second's wait, for half a second.
    static constexpr double SETTLED_SECONDS = 0.95;
    static constexpr double PULSE_PEAK_SECONDS = 1.5;
    /// In pixels, along both axes: less leaves a pulse nothing to show.
    static constexpr double MIN_SPARE = 0.1;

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

    /// Closes the briefing and waits for the HUD to come into place.
    void closeTheBriefing() {
        waitUntil([] { return !buttons("OK").empty(); });
        tapButton("OK");
        wait(SETTLED_SECONDS);
    }

    /// The HUD's band, as much of it as is on the stage.
    static Rect hudOf(const LevelScreen& screen) {
        return inkOnStage(*screen.bgHUD()).intersected(Rect::fromSize(KlnCore::stage->size()));
    }

    /// What swells: the list or the sentence, or the pattern without its title.
    static Rect swellingInk(const Objective& objective) {
        return inkOnStage(objective.pattern() ? static_cast<const Node&>(*objective.pattern()) : objective);
    }

    static Rect titleInk(const Objective& objective) {
        Rect title;
        for (const NodePtr& child : objective.children())
            if (child.get() != objective.pattern())
                title = title.united(inkOnStage(*child));
        return title;
    }

    /// What lies around what swells: the inside of the HUD's frame line, with the deck as its left wall and a
    /// pattern's title as its ceiling.
    static Rect roomOf(const LevelScreen& screen) {
        const Rect hud = faceOnStage(*screen.bgHUD()).intersected(Rect::fromSize(KlnCore::stage->size()));
        const Objective& objective = screen.objective();
        const double top = objective.pattern() ? std::max(hud.y, titleInk(objective).bottom()) : hud.y;
        return Rect::fromEdges(std::max(hud.x, inkOnStage(*screen.deckView()).right()), top, hud.right(), hud.bottom());
    }

    /// How far what swells stands off each side of its room now: left, right, top and bottom.
    static std::array<double, 4> gapsAround(const LevelScreen& screen) {
        const Rect room = roomOf(screen);
        const Rect ink = swellingInk(screen.objective());
        return {ink.x - room.x, room.right() - ink.right(), ink.y - room.y, room.bottom() - ink.bottom()};
    }

    /// A swell keeps a little off the frame line and the deck, or as far off as the objective at rest; it grows
    /// wherever it has room to.
    static void expectClearOfTheFrame(const LevelScreen& screen, const std::array<double, 4>& restGaps,
                                      const std::string& where) {
        const double clearance = scaled(4) - 0.01;
        const std::array<double, 4> gaps = gapsAround(screen);
        for (std::size_t side = 0; side < gaps.size(); ++side)
            EXPECT_GE(gaps.at(side), std::min(clearance, restGaps.at(side) - 0.01))
                << where << describe(swellingInk(screen.objective())) << " crowds " << describe(roomOf(screen));

        const auto spareAlong = [&](std::size_t side) {
            return std::max(0.0, restGaps.at(side) - clearance) + std::max(0.0, restGaps.at(side + 1) - clearance);
        };
        if (spareAlong(0) > MIN_SPARE && spareAlong(2) > MIN_SPARE) {
            EXPECT_GT(pulseScaleOf(screen.objective()), 1) << where << "no pulse";
        }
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
            EXPECT_FALSE(titleInk(objective).overlaps(inkOnStage(*pattern)))
                << where << "the title is over the pattern";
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

            closeTheBriefing();
            const std::array<double, 4> restGaps = gapsAround(screen);
            wait(PULSE_PEAK_SECONDS - SETTLED_SECONDS);
            expectInsideTheHud(screen, where + "at the pulse's peak, ");
            expectClearOfTheFrame(screen, restGaps, where + "at the pulse's peak, ");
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
