/*
 * Fills a briefing popup with what the level asks for, or with its lesson. The objective face has
 * three layouts, chosen by mission type: a heading over a pattern picture, a heading over a row of
 * counts and icons, or a larger block of text. The line with the limit closes all three. Pictures
 * and rows are built at their final size, so fitting them means working out a scale before or by
 * building them anew.
 */
#include "game/hud/popups/briefing/MissionFaces.h"

#include "game/hud/Pattern.h"
#include "game/hud/kit/Objectives.h"
#include "game/hud/kit/Pictures.h"

#include <algorithm>

namespace game {
namespace {

constexpr TextStyle LINE = {.size = 28, .width = 340, .height = 46};
/// The objective is the HUD's, this much larger. It is drawn afresh at that size, to stay sharp.
constexpr double ENLARGEMENT = 1.25;
constexpr double HUD_TEXT_SIZE = 20;
constexpr double HUD_ICON_SCALE = 1.1;
constexpr double COLLECT_GUTTER = 4;

// Tops, in the content area.
constexpr int HEADING_Y = -32;
constexpr int COLLECT_LIST_Y = 26;
constexpr int SENTENCE_Y = -16;
constexpr int LIMIT_Y = 74;
constexpr int PATTERN_HEADING_Y = -44;
constexpr int PATTERN_LIMIT_Y = 95;
constexpr int LESSON_Y = -36;
constexpr int BOOSTER_NAME_Y = -28;
constexpr int BOOSTER_Y = 34;

constexpr Point PATTERN_CENTER = {0, 50};
constexpr double PATTERN_ROOM = 90;
/// The heading ends in a blank, which would pull it to the left.
constexpr double HALF_A_BLANK = 4;

// 20 * 1.25 gives size 25, a little under the headings' 28, in a box tall enough for more than one
// line.
constexpr TextStyle SENTENCE = {.size = HUD_TEXT_SIZE * ENLARGEMENT, .width = 340, .height = 80};
constexpr TextStyle LESSON = {.size = 28, .width = 340, .height = 168};

/// The limit that the level screen plays by: a row that gives both moves and seconds counts moves.
std::string limitOf(const MissionVO& mission) {
    // Nothing is put between the parts, so any blank around the number has to come from the
    // locale's texts.
    return Locale::text(MISS_IN) + (mission.isTimed() ? std::to_string(mission.chrono) + Locale::text(MISS_SECONDS)
                                                      : std::to_string(mission.moves) + Locale::text(MISS_MOVES));
}

std::shared_ptr<KlnString> makeCollectList(const MissionVO& mission, double scale) {
    std::vector<KlnString::Element> elements;
    // The quantities are read at the same index, so collectQty must be at least as long as
    // collectType.
    for (std::size_t i = 0; i < mission.collectType.size(); ++i) {
        const std::string count = (i > 0 ? "  " : "") + std::to_string(mission.collectQty[i]);
        elements.emplace_back(makeText(count, {.size = HUD_TEXT_SIZE * scale}));
        elements.emplace_back(objectiveArt(mission.collectType[i], HUD_ICON_SCALE * scale));
    }
    // The gutter shrinks with the rest: 4 at the full 1.25, and 4 * 1 / 1.25 = 3.2 for a list
    // rebuilt at scale 1.
    return std::make_shared<KlnString>(std::move(elements),
                                       StripOptions{.gutter = COLLECT_GUTTER * scale / ENLARGEMENT});
}

void addCollectList(DorvPopup& popup, const MissionVO& mission) {
    auto list = makeCollectList(mission, ENLARGEMENT);
    // In a room of 340, a list that comes out 425 wide is built again at 1.25 * 340 / 425 = 1.
    if (const double room = scaled(LINE.width); list->width() > room)
        list = makeCollectList(mission, ENLARGEMENT * room / list->width());
    popup.addDisplayObject(list, {.y = COLLECT_LIST_Y});
}

void addPattern(DorvPopup& popup, const MissionVO& mission) {
    const Pattern pattern(mission.pattern);
    // The height decides: in a room of 90, a pattern 120 high is drawn at 0.75, while one 60 high
    // would allow 1.5 and stops at 1.25.
    const double scale = std::min(ENLARGEMENT, scaled(PATTERN_ROOM) / pattern.height());
    centerOn(*popup.addImage(pattern.getBmp(scale)), scaled(PATTERN_CENTER));
}

} // namespace

void addObjectiveFace(DorvPopup& popup, const MissionVO& mission) {
    const std::string sentence = objectiveSentence(mission);
    const bool isPattern = mission.missionType == MissionType::HasPattern;
    if (isPattern) {
        popup.addContent(sentence, LINE, PATTERN_HEADING_Y);
        addPattern(popup, mission);
    } else if (mission.missionType == MissionType::Collect) {
        popup.addContent(sentence, LINE, HEADING_Y)->x += scaled(HALF_A_BLANK);
        addCollectList(popup, mission);
    } else {
        popup.addContent(sentence, SENTENCE, SENTENCE_Y);
    }
    popup.addContent(limitOf(mission), LINE, isPattern ? PATTERN_LIMIT_Y : LIMIT_Y);
}

void addTextFace(DorvPopup& popup, const MissionVO& mission) {
    if (mission.lesson.kind != Lesson::Kind::Booster) {
        popup.addContent(mission.tutorial, LESSON, LESSON_Y);
        return;
    }
    // With a booster, the text gets a single line's box, 46 high instead of 168, which leaves room
    // for the picture.
    popup.addContent(mission.tutorial, LINE, BOOSTER_NAME_Y);
    popup.addImage(themedArt("PackBooster" + nameOf(mission.lesson.booster) + "0", {.scale = ENLARGEMENT}),
                   {.y = BOOSTER_Y});
}

} // namespace game
