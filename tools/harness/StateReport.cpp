#include "harness/StateReport.h"

#include "game/Registry.h"
#include "harness/Survey.h"
#include "platform/core/Json.h"
#include "platform/services/desktop/HouseAds.h"

namespace harness {

using namespace game;

namespace {

template <class Item, class Describe>
Json listOf(const std::vector<Item>& items, const Describe& describe) {
    Json list = Json::array();
    for (const Item& item : items)
        list.push_back(describe(item));
    return list;
}

Json describeAd() {
    const auto kind = HouseAds::showing();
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

/// All null outside a play screen.
Json describePlay() {
    return {{"board", nullptr}, {"score", nullptr}, {"moves", nullptr}, {"seconds", nullptr}};
}

} // namespace

Json reportState(const Recorders& recorders) {
    Json state = {{"screen", screenName().empty() ? Json() : Json(screenName())},
                  {"popups", visiblePopups()},
                  {"ad", describeAd()},
                  {"texts", visibleTexts()},
                  {"buttons", listOf(reachableButtons(), describeButton)},
                  {"profile", player().toJson()},
                  {"notifications", listOf(recorders.notifier->scheduled, describeNotification)},
                  {"events", listOf(recorders.events->take(), describeEvent)}};
    state.update(describePlay());
    return state;
}

} // namespace harness
