#pragma once

#include "platform/store/Store.h"

#include <map>
#include <utility>

namespace harness {

/// A store whose device is a text in memory.
class MemoryStore : public platform::Store {
public:
    enum class Outcome { Success, Pending, Failure };

    MemoryStore();
    ~MemoryStore() override;

    /// How flushes end from now on. A failure also fails `clear`.
    Outcome outcome = Outcome::Success;
    int nbFlushes = 0;
    /// Whether the program said that part of what it loaded could not be used. The first time, it is set aside.
    bool isSetAsideAsUnfit = false;
    /// What opening found, as if an earlier run had left it, until the first flush or clear: what it holds.
    platform::Opening found;
    /// What a kill would have left after each successful flush, oldest first.
    std::vector<std::string> history;

    platform::Json& data() override { return *_data; }
    platform::FlushStatus flush(std::size_t minSize) override;
    void clear() override;
    platform::Opening opening() const override { return found; }
    /// It keeps no copy, so there is only what it holds.
    void adopt(platform::Origin /*origin*/) override {}
    bool setAside(platform::Origin /*origin*/) override { return !std::exchange(isSetAsideAsUnfit, true); }

    /// Ends a pending flush.
    void settle(bool hasSucceeded);
    /// What a next run would find.
    platform::Json saved() const;
    /// As if an earlier run had saved this JSON object.
    void preload(const std::string& text);

private:
    void failIfAsked() const;

    std::unique_ptr<platform::Json> _data;
    std::string _saved = "{}";
};

class MemoryStorage : public platform::Storage {
public:
    bool canOpen = true;

    std::shared_ptr<platform::Store> open(const std::string& name) override;
    /// The test's own way in, whether or not the program can open it.
    MemoryStore& store(const std::string& name) { return *find(name); }

private:
    const std::shared_ptr<MemoryStore>& find(const std::string& name);

    std::map<std::string, std::shared_ptr<MemoryStore>> _stores;
};

} // namespace harness
