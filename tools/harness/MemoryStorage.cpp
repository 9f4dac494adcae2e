/*
 * Keeps stores as text in memory, with failures and delays on request. A flush copies the live
 * data into _saved and history, unless outcome makes it throw or leaves it pending for settle to
 * end. Storage creates a store the first time its name is asked for and hands out the same one
 * afterwards.
 */
#include "harness/MemoryStorage.h"

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"

namespace harness {

using namespace platform;

MemoryStore::MemoryStore() : _data(std::make_unique<Json>(Json::object())) {
    found.candidates = {Origin::File};
}

MemoryStore::~MemoryStore() = default;

FlushStatus MemoryStore::flush(std::size_t /*minSize*/) {
    // Counted before the failure check, so failed and pending attempts count too.
    ++nbFlushes;
    failIfAsked();
    found = {};
    if (outcome == Outcome::Pending)
        return FlushStatus::Pending;
    _saved = history.emplace_back(toJsonText(*_data));
    return FlushStatus::Flushed;
}

void MemoryStore::clear() {
    failIfAsked();
    preload("{}");
    found = {};
}

void MemoryStore::settle(bool hasSucceeded) {
    // Saves the data as it stands now, including changes made since the flush.
    if (hasSucceeded)
        _saved = toJsonText(*_data);
    settled.emit(hasSucceeded);
}

Json MemoryStore::saved() const {
    return parseJsonObject(_saved);
}

void MemoryStore::preload(const std::string& text) {
    *_data = parseJsonObject(text);
    _saved = text;
    found = {.candidates = {Origin::File}};
}

void MemoryStore::failIfAsked() const {
    if (outcome == Outcome::Failure)
        throw std::runtime_error("The device is full");
}

std::shared_ptr<Store> MemoryStorage::open(const std::string& name) {
    if (!canOpen)
        throw std::runtime_error("Cannot open " + name);
    return find(name);
}

const std::shared_ptr<MemoryStore>& MemoryStorage::find(const std::string& name) {
    // A new name gets a null pointer, filled in below, so a store can be prepared before the
    // program opens it.
    auto& store = _stores[name];
    if (!store)
        store = std::make_shared<MemoryStore>();
    return store;
}

} // namespace harness
