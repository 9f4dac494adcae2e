#include "kiln/save/KlnSave.h"

#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace kiln {
namespace {

/// Anything else found under the key gives way to an empty record, and then what was stored is not whole.
Json& recordIn(Json& parent, const std::string& key, bool& isWhole) {
    Json& record = parent[key];
    if (!record.is_object()) {
        isWhole = isWhole && record.is_null();
        record = Json::object();
    }
    return record;
}

} // namespace

bool KlnSave::bind(const std::string& storeName) {
    destroy();
    try {
        _store = runtime().services().storage->open(storeName);
    } catch (const std::exception& error) {
        noteFailure(error);
        log::debug("KlnSave: cannot bind to ", storeName);
        return false;
    }
    _name = storeName;
    if (_store->takeFreshStart())
        noticed.emit(SaveNotice::StartedAfresh);
    return true;
}

void KlnSave::registerProfile(KlnSaveProfile& profile) {
    _isFollowingProfile = false;
    _profile = &profile;
    _recordName = profile.name;
    if (!_store)
        return;
    Json& root = _store->data();
    const bool hasRecord = root.contains(_recordName) && !root[_recordName].is_null();
    // Other records without this one: it has lost its name.
    bool isWhole = hasRecord || root.size() == root.count(_recordName);
    recordIn(root, _recordName, isWhole);
    noteWhether(isWhole);
}

void KlnSave::registerItem(const std::string& varName, const std::string& containerName, const Json& value) {
    KlnSaveProfile& profile = requireProfile();
    const std::string path = containerName.empty() ? varName : containerName + "." + varName;
    Json nowhere = Json::object();
    bool isWhole = true;
    Json& record = _store ? recordIn(*data(), _recordName, isWhole) : nowhere;
    Json& stored = (containerName.empty() ? record : recordIn(record, containerName, isWhole))[varName];

    if (!stored.is_null() && profile.trySet(path, stored)) {
        noteWhether(isWhole);
        return;
    }
    noteWhether(isWhole && stored.is_null());
    if (!value.is_null())
        profile.set(path, value);
    stored = profile.get(path);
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
    _isFollowingProfile = false;
    return true;
}

void KlnSave::destroy() {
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
    _store->settled.disconnect(*this);
    onDone(hasSucceeded ? SUCCESS : ERROR);
}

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

void KlnSave::noteWhether(bool isWhole) {
    if (isWhole || !_store)
        return;
    log::debug("KlnSave: part of the stored profile does not fit it; its last good copy is kept");
    if (_store->keepCopy())
        noticed.emit(SaveNotice::SetAside);
}

void KlnSave::noteFailure(const std::exception& error) {
    _lastFailure = error.what();
    log::debug("KlnSave: ", _lastFailure);
}

void KlnSave::warnOnce() {
    if (std::exchange(_hasWarned, true))
        return;
    log::error("Your progress is not being saved.", _lastFailure.empty() ? "" : " ", _lastFailure);
    noticed.emit(SaveNotice::NotSaved);
}

} // namespace kiln
