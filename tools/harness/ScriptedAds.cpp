/*
 * Simulates ads that report through send(), which updates the loaded and showing flags before it
 * passes the event on, so that listeners find the new state. A load may answer at once, while
 * showing or hiding reports nothing.
 */
#include "harness/ScriptedAds.h"

#include <stdexcept>

namespace harness {

using namespace platform;

void ScriptedAd::load() {
    ++nbLoads;
    if (loadsAtOnce)
        send(AdEventType::Loaded);
}

void ScriptedAd::show() {
    ++nbShows;
    isShowing = true;
    // One showing uses up any ad but a banner, which then has to load again.
    if (kind != AdKind::Banner)
        _isLoaded = false;
}

void ScriptedAd::send(const AdEvent& event) {
    // Other events, such as Reward, leave the loaded flag alone.
    if (event.type == AdEventType::Loaded || event.type == AdEventType::Error)
        _isLoaded = event.type == AdEventType::Loaded;
    if (event.type == AdEventType::Closed)
        isShowing = false;
    reported.emit(event);
}

void ScriptedAd::watchToTheEnd() {
    send(AdEventType::Reward);
    send(AdEventType::Closed);
}

std::shared_ptr<Ad> ScriptedAdNetwork::makeAd(AdKind kind, const std::string& unitId) {
    if (!canMakeAds)
        return nullptr;
    // The network keeps a share of the ad, so latest() can still reach it after the game has let
    // go.
    return made.emplace_back(std::make_shared<ScriptedAd>(kind, unitId, loadsAtOnce));
}

ScriptedAd& ScriptedAdNetwork::latest(AdKind kind) const {
    const auto found = std::find_if(made.rbegin(), made.rend(), [kind](const auto& ad) { return ad->kind == kind; });
    if (found == made.rend())
        throw std::logic_error("No ad of that kind has been made");
    return **found;
}

} // namespace harness
