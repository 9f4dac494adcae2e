/*
 * Gets through guided overlays by finding the one in the current screen, stepping frames until its
 * text has settled, tapping its targets and pausing, round after round until none is found. No
 * overlay is remembered from one step to the next: each looks it up again, since a tap or a wait
 * may have replaced or removed it.
 */
#include "harness/Pupil.h"

#include "harness/Survey.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace harness {

using namespace game;

namespace {

constexpr Point EMPTY_CORNER = {1, 1};
/// Between two taps that move nothing on.
constexpr double PATIENCE_SECONDS = 0.5;
constexpr int MAX_ROUNDS = 30;

bool isTextComing(const GuidedOverlay& overlay) {
    return std::ranges::any_of(overlay.textBox().children(), [](const NodePtr& piece) { return isTweening(*piece); });
}

/// The last button in the area, so that a new combo takes the deck's last slot; without one, its middle.
Point placeToTap(const Rect& area) {
    Point place = area.center();
    for (const ButtonSighting& button : reachableButtons())
        if (area.contains(button.position))
            place = button.position;
    return place;
}

} // namespace

GuidedOverlay* currentOverlay() {
    GuidedOverlay* found = nullptr;
    if (KlnCore::currentScreen)
        forEachNode(*KlnCore::currentScreen, [&](Node& node) {
            // With several overlays in the tree, the one visited last wins.
            if (auto* overlay = dynamic_cast<GuidedOverlay*>(&node))
                found = overlay;
        });
    return found;
}

void readOverlay(HeadlessGame& app) {
    if (GuidedOverlay* current = currentOverlay())
        for (const auto overlay = shareNode(*current); isTextComing(*overlay);)
            app.runtime().step();
}

void obeyOverlay(HeadlessGame& app) {
    const GuidedOverlay* overlay = currentOverlay();
    if (!overlay)
        return;
    std::vector<Point> places;
    // All the places are worked out before the first tap, because a tap may change the overlay and
    // its targets.
    for (const Rect& target : overlay->targets())
        places.push_back(placeToTap(Matrix::translation(overlay->localToStage({})).applyToRect(target)));
    for (const Point place : places.empty() ? std::vector{EMPTY_CORNER} : places)
        app.tap(place);
}

void followOverlay(HeadlessGame& app) {
    for (int round = 0; currentOverlay(); ++round) {
        // Rounds 0 to 29 are played; an overlay that is still up after those thirty ends the run.
        if (round == MAX_ROUNDS)
            throw std::runtime_error("Stuck in an overlay of " + screenName());
        readOverlay(app);
        obeyOverlay(app);
        app.wait(PATIENCE_SECONDS);
    }
}

} // namespace harness
