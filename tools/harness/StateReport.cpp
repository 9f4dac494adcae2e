/*
 * Gathers a JSON picture of the running game: the current screen, what can be read and tapped, the
 * profile, the board in play and what the recorders hold. Small functions each turn one kind of
 * object into JSON, and reportState() puts their results together. What is absent, such as an ad
 * or a board, is given as null, so the top-level keys stay the same.
 */
#include "harness/StateReport.h"

#include "game/Registry.h"
#include "harness/PlaySurvey.h"
#include "harness/Survey.h"
#include "platform/core/Json.h"
#include "platform/services/desktop/HouseAds.h"

namespace harness {

using namespace game;

namespace {

template <class Item, class Describe>
Json listOf(const std::vector<Item>& items, const Describe& describe) {
    // Starts as an array so that no items give an empty list and not null.
    Json list = Json::array();
    for (const Item& item : items)
        list.push_back(describe(item));
    return list;
}

Json describeAd() {
    const auto kind = HouseAds::showing();
    // Null means that no ad is up; any kind other than Rewarded is reported as an interstitial.
    return kind ? Json(kind == AdKind::Rewarded ? "rewarded" : "interstitial") : Json();
}

Json describeButton(const ButtonSighting& button) {
    return {{"art", button.art},
            {"label", button.label},
            {"x", std::lround(button.position.x)},
            {"y", std::lround(button.position.y)}};
}

Json describeNotification(const Notification& notification) {
    return {{"id", notification.id},
            {"title", notification.title},
            {"body", notification.body},
            {"delay", notification.delaySeconds}};
}

Json describeEvent(const LoggedEvent& event) {
    Json description = {{"kind", nameOf(event.kind)}, {"name", event.name}};
    if (!event.parameters.empty())
        description["parameters"] = event.parameters;
    return description;
}

Json describeCell(const GameMap& board, Cell cell) {
    const Tile* tile = board.tileAt(cell);
    // A cell without a tile becomes null and so keeps its place in the column.
    if (!tile)
        return nullptr;
    // In stage coordinates, so x and y can be tapped as they are, like those of a button.
    const Point center = centerOnStage(board, cell);
    const TileState& state = tile->state();
    return {{"x", std::lround(center.x)},  {"y", std::lround(center.y)}, {"color", state.type},
            {"lock", state.lockedTimes},   {"screws", state.nbScrews},   {"tires", state.nbTires},
            {"anyCombo", state.isAnyComb}, {"reqCombo", state.reqCombo}};
}

Json describeBoard(const GameMap& board) {
    Json description = {{"acceptsInput", board.acceptsInput()}};
    // A cell is found under its column first, then its row. Indexing past the end of a JSON array
    // lengthens it and fills the gap with nulls, so the cells need no room made beforehand.
    for (const Cell cell : board.cells().cellsByColumn())
        description["cells"][cell.col][cell.row] = describeCell(board, cell);
    for (const auto& [name, value] : board.updateMissionVO().counters())
        description["counters"][name] = value;
    return description;
}

/// All null outside a play screen.
Json describePlay() {
    const GameScreen* screen = playScreen();
    // Each value is checked by itself, since a play screen may lack moves or a chrono: moves can
    // hold a number while seconds is null, or the reverse.
    return {{"board", screen ? describeBoard(screen->gameMap()) : Json()},
            {"score", screen ? Json(screen->score().currentScore()) : Json()},
            {"moves", screen && screen->moves() ? Json(screen->moves()->nbMoves()) : Json()},
            {"seconds", screen && screen->chrono() ? Json(screen->chrono()->getRemainingTime()) : Json()}};
}

} // namespace

// Notifications appear in every report until they are cancelled. Events leave the log as they are
// reported, so a second call with nothing new in between lists none.
Json reportState(const Recorders& recorders) {
    Json state = {{"screen", screenName().empty() ? Json() : Json(screenName())},
                  {"popups", visiblePopups()},
                  {"ad", describeAd()},
                  {"texts", visibleTexts()},
                  {"buttons", listOf(reachableButtons(), describeButton)},
                  {"profile", player().toJson()},
                  {"notifications", listOf(recorders.notifier->scheduled, describeNotification)},
                  {"events", listOf(recorders.events->take(), describeEvent)}};
    // Merged at the top level, beside the screen and the texts. A key of the same name would be
    // overwritten, so the names in the two sets must differ.
    state.update(describePlay());
    return state;
}

} // namespace harness
