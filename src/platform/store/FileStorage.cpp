#include "platform/store/FileStorage.h"

#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/store/StoreFile.h"

#include <cctype>
#include <system_error>
#include <vector>

namespace platform {
namespace {

using Path = Disk::Path;

Path withSuffix(Path file, const std::string& suffix) {
    return file += suffix;
}

bool isPlainName(const std::string& name) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && std::all_of(name.begin(), name.end(), isPlain);
}

constexpr std::string_view DAMAGED = "damaged";
constexpr std::string_view UNFIT = "unfit";

/// One of the two files of a store, as this run knows it.
struct Slot {
    /// What was found there and could not be set aside yet: nothing writes over it until it has been.
    struct Guard {
        std::string_view kind;
        /// Of a store that does not fit, so that a copy of them already kept lets it go.
        std::string bytes;
    };

    Path path;
    /// The bytes of the store that it held when the store was opened, even once they have been set aside or replaced.
    std::optional<std::string> loaded;
    /// What it holds, without its check; nothing when there is no such file, or no store in it.
    std::optional<std::string> written;
    /// Whether it holds `written` with its check, for sure. Otherwise the next flush writes it whatever it holds: a
    /// file from before checks gets its check so, and one that a failure left in doubt is made sure of.
    bool isExact = false;
    /// Whether the store has been told that what was loaded from it does not fit.
    bool isToldUnfit = false;
    std::optional<Guard> notSetAside;

    bool holds(const std::string& text) const { return isExact && written == text; }
};

class FileStore : public Store {
public:
    FileStore(Path file, std::shared_ptr<Disk> disk, std::shared_ptr<FolderHold> hold)
        : _main{std::move(file)}, _copy{withSuffix(_main.path, ".bak")}, _disk(std::move(disk)),
          _hold(std::move(hold)) {
        const bool hasMain = load(_main);
        const bool hasCopy = load(_copy);
        _findings.isDamaged = _hasFoundDamage && !hasMain;
        if (hasMain) {
            use(_main);
            if (hasCopy)
                _untried = {&_copy, &_main};
        } else if (hasCopy) {
            use(_copy);
            log::error("Using the last good copy, ", _copy.path.string());
        } else if (_findings.isDamaged) {
            log::error("There is no good copy of ", _main.path.string(), ": starting afresh");
        }
    }

    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore() override = default;

    Json& data() override { return _data; }

    FlushStatus flush(std::size_t /*minSize*/) override {
        _data.erase(CHECK_KEY);
        save(toJsonText(_data));
        return FlushStatus::Flushed;
    }

    void clear() override {
        save(toJsonText(Json::object()));
        _data = Json::object();
    }

    bool keepUnfit() override {
        if (!_current || std::exchange(_current->isToldUnfit, true))
            return false;
        return setAsideUnfit(*_current, *_current->loaded, "");
    }

    bool loadNext() override {
        if (_untried.empty())
            return false;
        use(*_untried.front());
        _untried.erase(_untried.begin());
        return true;
    }

    StoreFindings takeFindings() override { return std::exchange(_findings, {}); }

private:
    /// False when there is no file, or when what it holds cannot be used: damage, or a store that this game cannot
    /// read, which is kept aside.
    bool load(Slot& slot) {
        std::optional<std::string> bytes;
        try {
            bytes = _disk->read(slot.path);
        } catch (const std::runtime_error& error) {
            // A file that is there but cannot be read is damage too.
            if (isInFolder(slot.path))
                setAside(slot, error.what());
            return false;
        }
        if (!bytes)
            return false;
        try {
            slot.written = toJsonText(readStoreFile(*bytes, slot.isExact));
            slot.loaded = std::move(bytes);
            return true;
        } catch (const UnreadableStore& error) {
            _findings.isUnfitKept = setAsideUnfit(slot, *bytes, error.what()) || _findings.isUnfitKept;
        } catch (const std::runtime_error& error) {
            setAside(slot, error.what());
        }
        return false;
    }

    void use(Slot& slot) {
        bool isChecked = false;
        _data = readStoreFile(*slot.loaded, isChecked);
        _current = &slot;
    }

    /// Whether anything has the name. Throws, naming the folder and why, when the folder cannot be looked into.
    bool isInFolder(const Path& file) {
        std::string why;
        try {
            return _disk->exists(file);
        } catch (const std::system_error& error) {
            why = error.code().message();
        } catch (const std::runtime_error& error) {
            why = error.what();
        }
        throw std::runtime_error("Cannot look into the folder " + file.parent_path().string() + ": " + why);
    }

    void setAside(Slot& slot, const std::string& why) {
        _hasFoundDamage = true;
        try {
            const Path aside = freeNameFor(slot, DAMAGED);
            _disk->rename(slot.path, aside);
            log::error(slot.path.string(), " is damaged (", why, ") and has been set aside as ", aside.string());
        } catch (const std::runtime_error& error) {
            slot.notSetAside = Slot::Guard{DAMAGED, ""};
            log::error(slot.path.string(), " is damaged (", why, ") and cannot be set aside: ", error.what());
        }
    }

    /// Kept, under the store's name, for a game that can read it all. Once: bytes that a store kept before holds stay
    /// where they are, to be written over. True when they are kept now, set aside or guarded until they can be.
    bool setAsideUnfit(Slot& slot, const std::string& bytes, const std::string& why) {
        const std::string fit = why.empty() ? " does not fit this game" : " does not fit this game (" + why + ")";
        try {
            if (isKept(bytes))
                return false;
            const Path aside = freeNameFor(slot, UNFIT);
            _disk->rename(slot.path, aside);
            slot.written.reset();
            slot.isExact = false;
            log::error(slot.path.string(), fit, " and has been set aside as ", aside.string());
        } catch (const std::runtime_error& error) {
            slot.notSetAside = Slot::Guard{UNFIT, bytes};
            log::error(slot.path.string(), fit, " and cannot be set aside yet: ", error.what());
        }
        return true;
    }

    /// Whether a store set aside as unfit holds just these bytes.
    bool isKept(const std::string& bytes) const {
        for (int number = 1;; ++number) {
            const Path kept = numberedName(_main.path, UNFIT, number);
            if (!_disk->exists(kept))
                return false;
            if (holds(kept, bytes))
                return true;
        }
    }

    bool holds(const Path& file, const std::string& bytes) const {
        try {
            return _disk->read(file) == bytes;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Damage goes beside its file; a store that does not fit goes by the store's name, wherever it was found.
    Path freeNameFor(const Slot& slot, std::string_view kind) const {
        const Path& file = kind == UNFIT ? _main.path : slot.path;
        int number = 1;
        while (_disk->exists(numberedName(file, kind, number)))
            ++number;
        return numberedName(file, kind, number);
    }

    static Path numberedName(const Path& file, std::string_view kind, int number) {
        return withSuffix(file, "." + std::string(kind) + "-" + std::to_string(number));
    }

    /// Makes both files hold the text, the copy first, so that a failure leaves the old text in the file that the
    /// store is loaded from. After any failure the next call writes both, whatever they hold.
    void save(const std::string& text) {
        if (_main.holds(text) && _copy.holds(text))
            return;
        const std::string bytes = withCheck(text);
        requireReadable(text, bytes);
        // What was loaded is history once the device holds something else.
        _current = nullptr;
        _untried.clear();
        std::optional<std::optional<std::string>> copyBefore;
        try {
            _disk->makeFolder(_main.path.parent_path());
            if (_hold)
                _hold->renew();
            if (!_copy.holds(text))
                copyBefore = replace(_copy, bytes, text);
            if (_main.holds(text))
                _disk->sync(_main.path.parent_path());
            else
                replaceMain(bytes, text);
        } catch (const std::runtime_error&) {
            // With no store in the file, the copy is what would be loaded.
            if (copyBefore && !_main.written)
                attempt([&] { putBack(_copy, *copyBefore); });
            _main.isExact = _copy.isExact = false;
            throw;
        }
    }

    /// A store that this game would refuse to read is not written.
    void requireReadable(const std::string& text, const std::string& bytes) const {
        try {
            if (bytes.size() > MAX_FILE_SIZE)
                throw std::runtime_error("it would be too large to be read again");
            parseJsonObject(text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("Cannot save " + _main.path.string() + ": " + error.what());
        }
    }

    /// Once the folder has been synced; until then a power cut may undo the rename, so a failure to sync puts back
    /// what the file held.
    void replaceMain(const std::string& bytes, const std::string& text) {
        const std::optional<std::string> before = replace(_main, bytes, text);
        try {
            _disk->sync(_main.path.parent_path());
        } catch (const std::runtime_error&) {
            attempt([&] { putBack(_main, before); });
            throw;
        }
    }

    void putBack(Slot& slot, const std::optional<std::string>& before) {
        if (before) {
            replace(slot, withCheck(*before), *before);
        } else {
            _disk->remove(slot.path);
            slot.written.reset();
        }
    }

    /// Writes the file anew, once what could not be set aside before has been, and returns what it held.
    std::optional<std::string> replace(Slot& slot, const std::string& bytes, const std::string& text) {
        if (slot.notSetAside) {
            const Slot::Guard& guard = *slot.notSetAside;
            if (_disk->exists(slot.path) && !(guard.kind == UNFIT && isKept(guard.bytes))) {
                const Path aside = freeNameFor(slot, guard.kind);
                _disk->rename(slot.path, aside);
                log::error(slot.path.string(), " has now been set aside as ", aside.string());
            }
            slot.notSetAside.reset();
            slot.written.reset();
        }
        const Path draft = withSuffix(slot.path, ".tmp");
        try {
            _disk->write(draft, bytes);
            _disk->sync(draft);
            _disk->rename(draft, slot.path);
        } catch (const std::runtime_error&) {
            attempt([&] { _disk->remove(draft); });
            throw;
        }
        slot.isExact = true;
        return std::exchange(slot.written, text);
    }

    /// For steps whose failure does not change the outcome.
    template <class Step>
    static void attempt(const Step& step) {
        try {
            step();
        } catch (const std::runtime_error& error) {
            log::debug(error.what());
        }
    }

    Slot _main;
    Slot _copy;
    std::shared_ptr<Disk> _disk;
    std::shared_ptr<FolderHold> _hold;
    Json _data = Json::object();
    /// What `_data` was loaded from, until the first write.
    Slot* _current = nullptr;
    /// What `loadNext` offers, in turn.
    std::vector<Slot*> _untried;
    StoreFindings _findings;
    bool _hasFoundDamage = false;
};

} // namespace

std::shared_ptr<Store> FileStorage::open(const std::string& name) {
    if (!isPlainName(name))
        throw std::invalid_argument("Not a name for a store: " + name);
    auto& store = _stores[name];
    if (!store)
        store = std::make_shared<FileStore>(_folder / (name + ".json"), _disk, _hold);
    return store;
}

} // namespace platform
