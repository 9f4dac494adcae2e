#include "game/screens/levels/Objective.h"

#include "game/Assets.h"
#include "game/hud/kit/Objectives.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/KlnClip.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace game {
namespace {

constexpr double CENTER_X = 345;
constexpr double GUTTER = 4;
constexpr double TEXT_SIZE = 20;
constexpr double ICON_SCALE = 1.1;
constexpr double PATTERN_TITLE_SIZE = 16;
constexpr double PATTERN_TITLE_CENTER_Y = 13;
/// Below the middle of the HUD, to make way for the title.
constexpr double PATTERN_DROP = 10;

constexpr double PULSE_DELAY = 1;
constexpr double PULSE_SECONDS = 0.5;
constexpr double PULSE_SCALE = 1.25;
constexpr double LIST_PULSE_RISE = 4;
/// Kept from the edges of the pulse's room, in pixels, so that rounding cannot take it over them.
constexpr double PULSE_ROOM_MARGIN = 0.001;
/// A swell keeps off the HUD's frame line and the deck by this much, or by as much as it does at rest where that is
/// less.
constexpr double PULSE_CLEARANCE = 4;

std::string countText(int quantity) {
    return " " + std::to_string(quantity);
}

/// How much a box grows about a fixed point, and how far it then moves aside.
struct Swell {
    double scale;
    Point shift;
};

/// The least move along one axis that brings the span from low to high between min and max.
double shiftInto(double low, double high, double min, double max) {
    if (low < min)
        return min - low;
    return high > max ? max - high : 0;
}

/// The room drawn in by `clearance` on each side, but never closer to the resting box than the room was.
Rect keptClear(const Rect& room, const Rect& rest, double clearance) {
    return Rect::fromEdges(std::max(room.x, std::min(room.x + clearance, rest.x)),
                           std::max(room.y, std::min(room.y + clearance, rest.y)),
                           std::min(room.right(), std::max(room.right() - clearance, rest.right())),
                           std::min(room.bottom(), std::max(room.bottom() - clearance, rest.bottom())));
}

/// Up to the full swell, as much as the room holds, then moved as little as it takes to be inside.
Swell fitSwell(const Rect& rest, Point anchor, const Rect& room) {
    const double scale = std::clamp(std::min(room.width / rest.width, room.height / rest.height), 1.0, PULSE_SCALE);
    const Point topLeft = anchor + (rest.topLeft() - anchor) * scale;
    const Rect grown = {topLeft.x, topLeft.y, rest.width * scale, rest.height * scale};
    return {.scale = scale,
            .shift = {shiftInto(grown.x, grown.right(), room.x, room.right()),
                      shiftInto(grown.y, grown.bottom(), room.y, room.bottom())}};
}

} // namespace

Objective::Objective(const MissionVO& mission, Point hudSize) : _mission(mission) {
    if (mission.missionType == MissionType::HasPattern)
        addPattern(hudSize.y);
    else
        addList(hudSize);
}

void Objective::addPattern(double hudHeight) {
    _pattern = add<Pattern>(_mission.pattern);
    centerOn(*_pattern, {scaled(CENTER_X), hudHeight / 2 + scaled(PATTERN_DROP)});
    _missionText = addText(*this, objectiveSentence(_mission), {.size = PATTERN_TITLE_SIZE});
    centerOn(*_missionText, scaled({CENTER_X, PATTERN_TITLE_CENTER_Y}));
}

void Objective::addList(Point hudSize) {
    _missionText = makeText(objectiveSentence(_mission), {.size = TEXT_SIZE});
    std::vector<KlnString::Element> elements = {_missionText};
    for (std::size_t i = 0; i < _mission.collectType.size(); ++i) {
        const std::string& type = _mission.collectType[i];
        const int quantity = _mission.collectQty[i];
        _entries.push_back({.collectType = type,
                            .quantity = quantity,
                            .qtyLeft = quantity,
                            .count = makeText(countText(quantity), {.size = TEXT_SIZE}),
                            .icon = std::make_shared<Picture>(objectiveArt(type, ICON_SCALE))});
        elements.insert(elements.end(), {_entries.back().count, _entries.back().icon});
    }
    const double hudWidth = hudSize.x / KlnCore::scale;
    _list = add<KlnString>(std::move(elements), StripOptions{.gutter = GUTTER, .maxWidth = hudWidth / 2});
    centerOn(*_list, {scaled(CENTER_X), hudSize.y / 2});
}

Node& Objective::view() const {
    return _pattern ? static_cast<Node&>(*_pattern) : *_list;
}

ObjectiveIcon Objective::iconOf(const std::string& collectType) const {
    const auto entry = std::ranges::find(_entries, collectType, &Entry::collectType);
    return entry == _entries.end() ? ObjectiveIcon{} : ObjectiveIcon{entry->icon.get(), entry->qtyLeft};
}

bool Objective::showProgress(const UpdateMissionVO& counters, int score) {
    switch (_mission.missionType) {
    case MissionType::Collect:
        for (Entry& entry : _entries)
            showEntry(entry, counters.collected(entry.collectType));
        return std::ranges::all_of(_entries, [](const Entry& entry) { return entry.qtyLeft == 0; });
    case MissionType::NbPoints:
        return showSentence(score, _mission.scoreToReach);
    case MissionType::NbTiles:
        return showSentence(counters.nbTiles, _mission.nbTilesToKill);
    case MissionType::HasPattern:
    case MissionType::None:
        break;
    }
    return false;
}

bool Objective::showSentence(int nbDone, int target) {
    const double centerX = _missionText->bounds().center().x;
    _missionText->setText(objectiveSentence(_mission, nbDone));
    centerOnX(*_missionText, centerX);
    return nbDone >= target;
}

void Objective::showEntry(Entry& entry, int nbCollected) {
    if (entry.qtyLeft == 0)
        return;
    entry.qtyLeft = std::max(entry.quantity - nbCollected, 0);
    // A count that loses a digit stays next to its icon.
    const double right = entry.count->bounds().right();
    entry.count->setText(countText(entry.qtyLeft));
    entry.count->x = right - entry.count->width();

    if (entry.qtyLeft == 0) {
        entry.count->isVisible = false;
        addCheckMark(*entry.icon);
        playSound("sndGSStar");
    }
}

void Objective::addCheckMark(const Picture& icon) {
    const auto mark = _list->add<KlnClip>(KlnSwf::getSwfBitmapDatas("FXChecked"), true);
    mark->loop = false;
    // The icon may be in the middle of a pulse, which moves all of it but its centre.
    centerOn(*mark, icon.bounds().center());
}

void Objective::updateDalto() {
    for (const Entry& entry : _entries)
        entry.icon->bitmap = objectiveArt(entry.collectType, ICON_SCALE);
    if (_pattern)
        _pattern->updateDalto();
}

void Objective::pulse(std::function<Rect()> measureRoom) {
    // Measured when it starts, once the HUD has come into place.
    delayedCall(view(), PULSE_DELAY, [this, measureRoom = std::move(measureRoom)] { swell(measureRoom()); });
}

void Objective::swell(Rect room) {
    Node& view = this->view();
    // A pattern grows about its middle; a list about its middle column, with its top rising a little.
    const Point middle = view.localBounds().center();
    const Point anchor =
        view.localToStage({middle.x, _pattern ? middle.y : scaled(LIST_PULSE_RISE) / (PULSE_SCALE - 1)});
    if (_pattern)
        room =
            Rect::fromEdges(room.x, std::max(room.y, inkOnStage(*_missionText).bottom()), room.right(), room.bottom());
    const Rect rest = inkOnStage(view);
    const Swell swell =
        fitSwell(rest, anchor, keptClear(room, rest, scaled(PULSE_CLEARANCE)).inflated(-PULSE_ROOM_MARGIN));

    const Point origin = view.localToStage({});
    const Point target = view.parent()->stageToLocal(anchor + (origin - anchor) * swell.scale + swell.shift);
    tween(view, PULSE_SECONDS).scaleTo(swell.scale).moveBy(target - view.position()).yoyo();
}

} // namespace game
