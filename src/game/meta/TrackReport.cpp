/*
 * Looks the tracked containers up afresh in the profile on each call, so no list of them is kept.
 * Registration goes from the keys in the local store to the save object, while the report reads
 * the profile's containers themselves.
 */
#include "game/meta/TrackReport.h"

#include "game/Registry.h"
#include "kiln/core/KlnCore.h"
#include "kiln/save/KlnSave.h"
#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/services/Services.h"

namespace game {
namespace {

std::map<std::string, const ItemContainer*> trackers() {
    std::map<std::string, const ItemContainer*> found;
    // The pointers lead into the profile's own containers, so they are for immediate use. The map
    // sorts them by name, which fixes the report's order.
    for (const auto& [name, field] : player().fields())
        if (name.starts_with("report") && field.container())
            found[name] = field.container();
    return found;
}

} // namespace

void TrackReport::registerTrackers() {
    for (const auto& [name, entries] : trackers())
        registerTracker(name);
}

void TrackReport::registerTracker(const std::string& name) {
    const Json* store = KlnCore::localSave->data();
    // With no store, no profile of that name or no such container, this is a null value and
    // nothing is registered.
    const Json stored = store ? store->value(player().name, Json::object()).value(name, Json()) : Json();
    if (stored.is_object())
        for (const auto& entry : stored.items())
            KlnCore::localSave->registerItem(entry.key(), name, 0);
}

std::string TrackReport::getReportValues() {
    std::string report = player().playerID;
    for (const auto& [name, entries] : trackers())
        for (const auto& [key, value] : *entries)
            report.append("\n").append(name).append(":").append(key).append("=").append(std::to_string(value));
    runtime().services().clipboard->setText(report);
    return report;
}

} // namespace game
