/*
 * Ties a profile to a record in a named store: `bind` opens the store, `registerProfile` selects
 * the record, and `registerItem` loads one value or its default. When something stored does not
 * fit, `lookFurther` tries the other candidates from the opening and refills the profile from
 * them. From `saveAll` on, data flows the other way: `data` and each write first copy the whole
 * profile into the record. Write results pass through `onDone`, at once or later by way of the
 * store's `settled` signal.
 */
#include "kiln/save/KlnSave.h"

#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

#include <map>
#include <vector>

namespace kiln {
namespace {

/// Anything else found under the key gives way to an empty record, and then what was stored is not whole.
Json& recordIn(Json& parent, const std::string& key, bool& isWhole) {
    // Indexing creates a missing key as null, which is why null counts as absent and not as a
    // misfit. The flag is only ever lowered, so several calls can share it.
    Json& record = parent[key];
    if (!record.is_object()) {
        isWhole = isWhole && record.is_null();
        record = Json::object();
    }
    return record;
}

} // namespace

struct KlnSave::Registration {
    struct Item {
        std::string varName;
        std::string containerName;
        Json value;
    };

    /// Each field that items have been registered in, as it was before the first of them.
    std::map<std::string, Json> fieldsBefore;
    std::vector<Item> items;
};

KlnSave::KlnSave() : _registration(std::make_unique<Registration>()) {}

KlnSave::~KlnSave() = default;

bool KlnSave::bind(const std::string& storeName) {
    // Comes first, so a failed opening leaves nothing bound.
    destroy();
    try {
        _store = runtime().services().storage->open(storeName);
    } catch (const std::exception& error) {
        noteFailure(error);
        log::debug("KlnSave: cannot bind to ", storeName);
        return false;
    }
    _name = storeName;
    _opening = _store->opening();
    _hasStartedAfresh = _hasToldSetAside = false;
    return true;
}

void KlnSave::registerProfile(KlnSaveProfile& profile) {
    // Must be off before any item is read, as `data` would otherwise overwrite the stored record
    // with the profile.
    _isFollowingProfile = false;
    // Not owned: the profile must stay alive as long as it is used here.
    _profile = &profile;
    _recordName = profile.name;
    *_registration = {};
    _current.reset();
    _untried.clear();
    if (!_store)
        return;
    // Taken once; another profile registered on the same binding starts from an empty report.
    const Opening opening = std::exchange(_opening, std::nullopt).value_or(Opening{});
    if (!opening.candidates.empty()) {
        _current = opening.candidates.front();
        // Of candidates A, B, C, A becomes current and B, C, A stay untried.
        _untried.assign(opening.candidates.begin() + 1, opening.candidates.end());
        // When nothing else fits whole either, the profile is filled from the first as far as it fits.
        if (!_untried.empty())
            _untried.push_back(*_current);
    }
    const bool isWhole = prepareRecord();
    if (!opening.cannotRead.empty()) {
        // It says that nothing is saved, once and for all.
        _hasWarned = true;
        noticed.emit(SaveNotice::CannotRead);
    } else if (opening.isFileDamaged && !_holdsProgress) {
        // Damage, and in its place nothing of the profile: whatever else the store held is no progress of the player's.
        _hasStartedAfresh = true;
        noticed.emit(SaveNotice::StartedAfresh);
    }
    if (opening.hasSetAsideUnfit)
        tellSetAside();
    // Comes after the notices, because `lookFurther` reads `_hasStartedAfresh` to decide what to
    // mention.
    if (!isWhole)
        lookFurther();
}

void KlnSave::registerItem(const std::string& varName, const std::string& containerName, const Json& value) {
    const KlnSaveProfile& profile = requireProfile();
    const std::string& fieldName = containerName.empty() ? varName : containerName;
    // Taken before loading and once per field: a second item in the same container would otherwise
    // record what the first has changed.
    if (!_registration->fieldsBefore.contains(fieldName))
        _registration->fieldsBefore.emplace(fieldName, profile.get(fieldName));
    const bool isWhole = loadItem(varName, containerName, value);
    // Listed before looking further, so that a refill includes this item too.
    _registration->items.push_back({varName, containerName, value});
    if (!isWhole)
        lookFurther();
}

void KlnSave::registerItem(const std::string& varName, const std::string& containerName) {
    registerItem(varName, containerName, nullptr);
}

bool KlnSave::saveAll() {
    requireProfile();
    _isFollowingProfile = _store != nullptr;
    if (!_store)
        warnOnce();
    return flush();
}

bool KlnSave::flush(std::size_t minFileSize, Completion onComplete) {
    if (!checkBinding())
        return false;
    _onComplete = std::move(onComplete);
    return onDone(write(minFileSize));
}

bool KlnSave::close(std::size_t minFileSize, Completion onComplete) {
    _closeRequested = true;
    return flush(minFileSize, std::move(onComplete));
}

bool KlnSave::erase() {
    if (!checkBinding())
        return false;
    try {
        _store->clear();
    } catch (const std::exception& error) {
        noteFailure(error);
        return false;
    }
    // Otherwise the next write would put the profile back; `saveAll` turns this on again.
    _isFollowingProfile = false;
    return true;
}

void KlnSave::destroy() {
    // Cut first, so that a late result cannot reach `onFlushStatus` without a store.
    if (_store)
        _store->settled.disconnect(*this);
    _store.reset();
    _name.clear();
    _onComplete = nullptr;
    _closeRequested = false;
    _isFollowingProfile = false;
}

Json* KlnSave::data() {
    followProfile();
    return _store ? &_store->data() : nullptr;
}

void KlnSave::onFlushStatus(bool hasSucceeded) {
    // Cut before the callback runs, because a flush made there may connect again.
    _store->settled.disconnect(*this);
    onDone(hasSucceeded ? SUCCESS : ERROR);
}

// A pending write counts as false here, for the callback too; `onFlushStatus` brings the final
// result unless closing has cut the connection.
bool KlnSave::onDone(Result result) {
    if (result != SUCCESS)
        log::debug(result == PENDING ? "KlnSave: the store is waiting for more space" : "KlnSave: the write failed");
    if (result == ERROR)
        warnOnce();
    if (result == SUCCESS)
        _hasWarned = false;
    // A copy, because the callback may flush again and so replace itself.
    if (const Completion onComplete = _onComplete)
        onComplete(result == SUCCESS);
    if (_closeRequested)
        destroy();
    return result == SUCCESS;
}

bool KlnSave::checkBinding() {
    if (!_store)
        log::debug("KlnSave: bind a store before reading or writing");
    return _store != nullptr;
}

KlnSaveProfile& KlnSave::requireProfile() const {
    if (!_profile)
        throw std::logic_error("KlnSave::_profile can not be null");
    return *_profile;
}

void KlnSave::followProfile() {
    // The flag is set only with both a store and a profile, and `destroy` clears it along with the
    // store, so neither is null here.
    if (_isFollowingProfile)
        _store->data()[_recordName] = _profile->toJson();
}

KlnSave::Result KlnSave::write(std::size_t minFileSize) {
    followProfile();
    try {
        if (_store->flush(minFileSize) == FlushStatus::Flushed)
            return SUCCESS;
    } catch (const std::exception& error) {
        noteFailure(error);
        return ERROR;
    }
    _store->settled.disconnect(*this);
    _store->settled.connect(*this, [this](bool hasSucceeded) { onFlushStatus(hasSucceeded); });
    return PENDING;
}

bool KlnSave::prepareRecord() {
    Json& root = _store->data();
    // Everything is judged before `recordIn`, which may replace the record. An empty store is
    // whole but holds no progress.
    const auto found = root.find(_recordName);
    const bool hasRecord = found != root.end() && !found->is_null();
    _holdsProgress = hasRecord && found->is_object() && !found->empty();
    // Other records without this one: it has lost its name.
    bool isWhole = hasRecord || root.size() == root.count(_recordName);
    recordIn(root, _recordName, isWhole);
    return isWhole;
}

bool KlnSave::loadItem(const std::string& varName, const std::string& containerName, const Json& value) {
    KlnSaveProfile& profile = requireProfile();
    const std::string path = containerName.empty() ? varName : containerName + "." + varName;
    // Without a store, defaults are applied through a throwaway record.
    Json nowhere = Json::object();
    bool isWhole = true;
    Json& record = _store ? recordIn(*data(), _recordName, isWhole) : nowhere;
    Json& stored = (containerName.empty() ? record : recordIn(record, containerName, isWhole))[varName];

    if (!stored.is_null() && profile.trySet(path, stored))
        return isWhole;
    // Read before the slot is overwritten. With default 5, a missing value and a refused one both
    // give way to 5, but only the missing one still counts as whole.
    const bool wasAbsent = stored.is_null();
    if (!value.is_null())
        profile.set(path, value);
    stored = profile.get(path);
    return isWhole && wasAbsent;
}

void KlnSave::lookFurther() {
    // Once the record is the profile, nothing stored is read any more.
    if (!_store || !_current || _isFollowingProfile)
        return;
    log::debug("KlnSave: part of the stored profile does not fit it");
    bool isUnfit = true;
    // Say A misfits and B fits but holds no progress: A is set aside, B is passed over without
    // being set aside, and A is adopted again to fill the profile in part. Each round takes one
    // from the list, so the loop ends.
    for (;;) {
        // What holds nothing of the player's goes unmentioned after damage, which the player has heard of.
        if (isUnfit && _store->setAside(*_current) && !(_hasStartedAfresh && !_holdsProgress))
            tellSetAside();
        if (_untried.empty())
            return;
        _current = _untried.front();
        _untried.erase(_untried.begin());
        _store->adopt(*_current);
        const Fit fit = refill();
        if (fit == Fit::WHOLE)
            return;
        isUnfit = fit == Fit::IN_PART;
    }
}

KlnSave::Fit KlnSave::refill() {
    KlnSaveProfile& profile = requireProfile();
    // Undoes what the rejected candidate has loaded; otherwise its values could remain wherever
    // the next one has none.
    for (const auto& [fieldName, before] : _registration->fieldsBefore)
        profile.trySet(fieldName, before);
    bool isWhole = prepareRecord();
    // `loadItem` stands first so that it runs for every item, even after a misfit.
    for (const Registration::Item& item : _registration->items)
        isWhole = loadItem(item.varName, item.containerName, item.value) && isWhole;
    if (!isWhole)
        return Fit::IN_PART;
    return _holdsProgress ? Fit::WHOLE : Fit::WITHOUT_PROGRESS;
}

void KlnSave::tellSetAside() {
    if (!std::exchange(_hasToldSetAside, true))
        noticed.emit(SaveNotice::SetAside);
}

void KlnSave::noteFailure(const std::exception& error) {
    _lastFailure = error.what();
    log::debug("KlnSave: ", _lastFailure);
}

// Stays silent after the first warning until a successful write, seen in `onDone`, arms it again.
void KlnSave::warnOnce() {
    if (std::exchange(_hasWarned, true))
        return;
    log::error("Your progress is not being saved.", _lastFailure.empty() ? "" : " ", _lastFailure);
    noticed.emit(SaveNotice::NotSaved);
}

} // namespace kiln
