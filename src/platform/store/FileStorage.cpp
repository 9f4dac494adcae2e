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
        /// Of a store that does not fit, which are set aside as a copy.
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
    /// Whether what was loaded from it has been set aside as unfit in this run.
    bool isSetAsideAsUnfit = false;
    std::optional<Guard> notSetAside;

    bool isSureToHold(const std::string& text) const { return isExact && written == text; }
};

class FileStore : public Store {
public:
    FileStore(Path file, std::shared_ptr<Disk> disk, std::shared_ptr<FolderLock> lock)
        : _main{std::move(file)}, _copy{withSuffix(_main.path, ".bak")}, _disk(std::move(disk)),
          _lock(std::move(lock)) {
        const bool hasMain = examine(_main);
        const bool hasCopy = examine(_copy);
        _opening.isFileDamaged = _hasFoundDamage && !hasMain;
        if (hasMain)
            _opening.candidates.push_back(Origin::File);
        if (hasCopy)
            _opening.candidates.push_back(Origin::Copy);
        if (!_opening.candidates.empty())
            use(_opening.candidates.front());
        if (!hasMain && hasCopy)
            log::error("Using the last good copy, ", _copy.path.string());
        else if (!hasMain && _opening.isFileDamaged)
            log::error("There is no good copy of ", _main.path.string(), ": starting afresh");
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

    Opening opening() const override { return _hasWritten ? Opening{} : _opening; }

    void adopt(Origin origin) override { use(origin); }

    bool setAside(Origin origin) override {
        Slot& slot = slotOf(origin);
        const std::string& bytes = loadedFrom(origin);
        if (std::exchange(slot.isSetAsideAsUnfit, true))
            return false;
        return setAsideUnfit(slot, bytes, "");
    }

private:
    Slot& slotOf(Origin origin) { return origin == Origin::File ? _main : _copy; }

    void use(Origin origin) {
        bool isChecked = false;
        _data = readStoreFile(loadedFrom(origin), isChecked);
    }

    const std::string& loadedFrom(Origin origin) {
        const Slot& slot = slotOf(origin);
        if (!slot.loaded)
            throw std::logic_error("Nothing was loaded from " + slot.path.string());
        return *slot.loaded;
    }

    /// False when there is no file, or when what it holds cannot be used: damage, a store that this game cannot
    /// parse, which is set aside, or a file that cannot be read now.
    bool examine(Slot& slot) {
        std::optional<std::string> bytes;
        try {
            bytes = _disk->read(slot.path);
        } catch (const NotAStoreFile& error) {
            setAsideDamage(slot, error.what());
            return false;
        } catch (const std::runtime_error& error) {
            noteCannotRead(slot, error.what());
            return false;
        }
        if (!bytes)
            return false;
        try {
            slot.written = toJsonText(readStoreFile(*bytes, slot.isExact));
            slot.loaded = std::move(bytes);
            return true;
        } catch (const UnfitStore& error) {
            slot.isSetAsideAsUnfit = true;
            _opening.hasSetAsideUnfit = setAsideUnfit(slot, *bytes, error.what()) || _opening.hasSetAsideUnfit;
        } catch (const std::runtime_error& error) {
            setAsideDamage(slot, error.what());
        }
        return false;
    }

    /// A file that is there and cannot be read now is no damage: it stays as it is, and so that a later run can load
    /// it, nothing is written while this store is open. Throws, naming it, when what holds the store is no folder.
    void noteCannotRead(const Slot& slot, const std::string& why) {
        std::string cause = why;
        try {
            // One that has gone meanwhile is no loss.
            if (!_disk->exists(slot.path))
                return;
        } catch (const std::system_error& error) {
            cause = "Cannot look into the folder " + slot.path.parent_path().string() + ": " + error.code().message();
            if (error.code() == std::errc::not_a_directory)
                throw std::runtime_error(cause);
        } catch (const std::runtime_error& error) {
            cause = error.what();
        }
        if (_opening.cannotRead.empty())
            _opening.cannotRead = cause;
        log::error(slot.path.string(), " cannot be read now, so nothing is written until it can (", cause, ")");
    }

    void setAsideDamage(Slot& slot, const std::string& why) {
        _hasFoundDamage = true;
        try {
            const Path aside = freeNameFor(slot.path, DAMAGED);
            _disk->rename(slot.path, aside);
            log::error(slot.path.string(), " is damaged (", why, ") and has been set aside as ", aside.string());
        } catch (const std::runtime_error& error) {
            slot.notSetAside = Slot::Guard{DAMAGED, ""};
            log::error(slot.path.string(), " is damaged (", why, ") and cannot be set aside: ", error.what());
        }
    }

    /// A copy of the bytes is set aside under the store's name, for a game that can read them all, and the file stays
    /// as it is until a flush replaces it. Once: bytes that were set aside before are not copied again. True when they
    /// are set aside now, or guarded until they can be.
    bool setAsideUnfit(Slot& slot, const std::string& bytes, const std::string& why) {
        const std::string fit = why.empty() ? " does not fit this game" : " does not fit this game (" + why + ")";
        try {
            const std::optional<Path> aside = copyAsideOnce(bytes);
            if (!aside)
                return false;
            log::error(slot.path.string(), fit, "; a copy has been set aside as ", aside->string());
        } catch (const std::runtime_error& error) {
            slot.notSetAside = Slot::Guard{UNFIT, bytes};
            log::error(slot.path.string(), fit, " and cannot be set aside yet: ", error.what());
        }
        return true;
    }

    /// Under the first free name, once the folder has been synced, unless a store set aside as unfit before holds
    /// just these bytes: then nothing.
    std::optional<Path> copyAsideOnce(const std::string& bytes) {
        int number = 1;
        for (; _disk->exists(numberedName(_main.path, UNFIT, number)); ++number)
            if (hasBytes(numberedName(_main.path, UNFIT, number), bytes))
                return std::nullopt;
        const Path aside = numberedName(_main.path, UNFIT, number);
        writeWhole(aside, bytes);
        _disk->sync(_main.path.parent_path());
        return aside;
    }

    bool hasBytes(const Path& file, const std::string& bytes) const {
        try {
            return _disk->read(file) == bytes;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    Path freeNameFor(const Path& file, std::string_view kind) const {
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
        if (_main.isSureToHold(text) && _copy.isSureToHold(text))
            return;
        if (!_opening.cannotRead.empty())
            throw std::runtime_error("Cannot save " + _main.path.string() + ": what was saved cannot be read now (" +
                                     _opening.cannotRead + ")");
        const std::string bytes = withCheck(text);
        requireReadBack(text, bytes);
        _hasWritten = true;
        std::optional<std::optional<std::string>> copyBefore;
        try {
            _disk->makeFolder(_main.path.parent_path());
            if (_lock)
                _lock->renew();
            if (!_copy.isSureToHold(text))
                copyBefore = replace(_copy, bytes, text);
            if (_main.isSureToHold(text))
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
    void requireReadBack(const std::string& text, const std::string& bytes) const {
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
            if (guard.kind == UNFIT) {
                if (const std::optional<Path> aside = copyAsideOnce(guard.bytes))
                    log::error(slot.path.string(), ": a copy has now been set aside as ", aside->string());
            } else if (_disk->exists(slot.path)) {
                const Path aside = freeNameFor(slot.path, DAMAGED);
                _disk->rename(slot.path, aside);
                log::error(slot.path.string(), " has now been set aside as ", aside.string());
                slot.written.reset();
            }
            slot.notSetAside.reset();
        }
        writeWhole(slot.path, bytes);
        slot.isExact = true;
        return std::exchange(slot.written, text);
    }

    /// Through a draft, so that the file holds all of its bytes or none of them.
    void writeWhole(const Path& file, const std::string& bytes) {
        const Path draft = withSuffix(file, ".tmp");
        try {
            _disk->write(draft, bytes);
            _disk->sync(draft);
            _disk->rename(draft, file);
        } catch (const std::runtime_error&) {
            attempt([&] { _disk->remove(draft); });
            throw;
        }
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
    std::shared_ptr<FolderLock> _lock;
    Json _data = Json::object();
    Opening _opening;
    bool _hasFoundDamage = false;
    /// Whether the device may hold anything but what was found there.
    bool _hasWritten = false;
};

} // namespace

std::shared_ptr<Store> FileStorage::open(const std::string& name) {
    if (!isPlainName(name))
        throw std::invalid_argument("Not a name for a store: " + name);
    auto& store = _stores[name];
    if (!store)
        store = std::make_shared<FileStore>(_folder / (name + ".json"), _disk, _lock);
    return store;
}

} // namespace platform
