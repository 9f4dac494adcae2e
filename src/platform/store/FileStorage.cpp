#include "platform/store/FileStorage.h"

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <set>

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

/// The check ends the object as a member of its own, on a line of its own. The store's text is otherwise one line, so
/// nothing else in a file can be taken for it, and older files, which lack it, are told apart.
constexpr const char* CHECK_KEY = "check";
constexpr std::string_view CHECK_OPENING = "\n\"check\":\"";
constexpr std::string_view CHECK_CLOSING = "\"}";

/// CRC-32, as in PNG and zip: it misses no change of one bit, nor of a run of up to 32.
std::uint32_t crc32(std::string_view bytes) {
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t index = 0; index < table.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
            table[index] = value;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes)
        crc = TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

std::string toHex(std::uint32_t number) {
    std::string digits(8, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number >>= 4)
        *digit = "0123456789abcdef"[number & 0xF];
    return digits;
}

/// The file for an object's text: still JSON, with its check as the last member.
std::string withCheck(const std::string& text) {
    const bool isEmpty = text == "{}";
    return text.substr(0, text.size() - 1) + (isEmpty ? "" : ",") + std::string(CHECK_OPENING) + toHex(crc32(text)) +
           std::string(CHECK_CLOSING);
}

struct StoreFile {
    Json data;
    bool isChecked;
};

/// The object that a file holds, exactly as it was written, checked or not, less any member of the check's name.
/// Throws std::runtime_error otherwise.
StoreFile readStoreFile(const std::string& bytes) {
    const std::size_t check = bytes.rfind(CHECK_OPENING);
    if (check == std::string::npos) {
        // Written before files had a check: then the text was always this one line.
        Json data = parseJsonObject(bytes);
        if (toJsonText(data) != bytes)
            throw std::runtime_error("it is not as the game wrote it");
        // A check that an older game kept as a member when it saved: it no longer checks anything.
        data.erase(CHECK_KEY);
        return {std::move(data), false};
    }
    std::string text = bytes.substr(0, check);
    if (text.ends_with(','))
        text.back() = '}';
    else
        text += '}';
    if (withCheck(text) != bytes)
        throw std::runtime_error("it has changed since it was written");
    Json data = parseJsonObject(text);
    data.erase(CHECK_KEY);
    return {std::move(data), true};
}

class FileStore : public Store {
public:
    FileStore(Path file, std::shared_ptr<Disk> disk)
        : _file(std::move(file)), _copy(withSuffix(_file, ".bak")), _disk(std::move(disk)) {
        if (load(_file))
            _written = toJsonText(_data);
        else if (load(_copy))
            log::error("Using the last good copy, ", _copy.string());
        else if (_hasFoundDamage) {
            _hasStartedAfresh = true;
            log::error("There is no good copy of ", _file.string(), ": starting afresh");
        }
    }

    Json& data() override { return _data; }

    FlushStatus flush(std::size_t /*minSize*/) override {
        _data.erase(CHECK_KEY);
        const std::string text = toJsonText(_data);
        if (saveFile(text) && !_isCopyKept)
            attempt([&] { replace(_copy, text); });
        return FlushStatus::Flushed;
    }

    void clear() override {
        const std::string empty = toJsonText(Json::object());
        // Whatever the copy was kept for, it must not bring the wiped progress back; first, so that a failure leaves
        // the store as it was.
        _disk->makeFolder(_file.parent_path());
        replace(_copy, empty);
        saveFile(empty);
        _isCopyKept = false;
        _loaded.reset();
        _data.clear();
    }

    bool keepCopy() override {
        _isCopyKept = true;
        if (!_loaded)
            return false;
        const Loaded loaded = *std::exchange(_loaded, std::nullopt);
        return setAsideUnfit(loaded);
    }

    bool takeFreshStart() override { return std::exchange(_hasStartedAfresh, false); }

private:
    /// The file that the store was loaded from, as it was then.
    struct Loaded {
        Path file;
        std::string bytes;
    };

    /// False when there is no file, or when it was damaged. A file that is there but cannot be read is damage too;
    /// only a folder that cannot even be looked into keeps the store from opening.
    bool load(const Path& file) {
        try {
            auto bytes = _disk->read(file);
            if (!bytes)
                return false;
            StoreFile read = readStoreFile(*bytes);
            _data = std::move(read.data);
            _isChecked = read.isChecked;
            _loaded = Loaded{file, std::move(*bytes)};
            return true;
        } catch (const std::runtime_error& error) {
            if (!isThere(file))
                return false;
            setAside(file, error.what());
            return false;
        }
    }

    /// Throws when the folder cannot be looked into, naming the folder and why.
    bool isThere(const Path& file) {
        try {
            return _disk->exists(file);
        } catch (const std::runtime_error&) {
            _disk->makeFolder(file.parent_path());
            throw;
        }
    }

    void setAside(const Path& file, const std::string& why) {
        _hasFoundDamage = true;
        try {
            const Path aside = freeNameBeside(file, DAMAGED);
            _disk->rename(file, aside);
            log::error(file.string(), " is damaged (", why, ") and has been set aside as ", aside.string());
        } catch (const std::runtime_error& error) {
            _notSetAside.insert(file);
            log::error(file.string(), " is damaged (", why, ") and cannot be set aside: ", error.what());
        }
    }

    /// Kept, under the store's name, for a game that can read it all. Once: a file just like the last one set aside
    /// stays where it is.
    bool setAsideUnfit(const Loaded& loaded) {
        try {
            const int number = freeNumberBeside(_file, UNFIT);
            if (number > 1 && holds(numberedName(_file, UNFIT, number - 1), loaded.bytes))
                return false;
            const Path aside = numberedName(_file, UNFIT, number);
            _disk->rename(loaded.file, aside);
            if (loaded.file == _file)
                _written.reset();
            log::error(loaded.file.string(), " does not fit this game and has been set aside as ", aside.string());
            return true;
        } catch (const std::runtime_error& error) {
            log::error(loaded.file.string(), " does not fit this game and cannot be set aside: ", error.what());
            return false;
        }
    }

    bool holds(const Path& file, const std::string& bytes) const {
        try {
            return _disk->read(file) == bytes;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    int freeNumberBeside(const Path& file, std::string_view kind) const {
        int number = 1;
        while (_disk->exists(numberedName(file, kind, number)))
            ++number;
        return number;
    }

    Path freeNameBeside(const Path& file, std::string_view kind) const {
        return numberedName(file, kind, freeNumberBeside(file, kind));
    }

    static Path numberedName(const Path& file, std::string_view kind, int number) {
        return withSuffix(file, "." + std::string(kind) + "-" + std::to_string(number));
    }

    /// Writes the file unless it already holds the text. True when it was written.
    bool saveFile(const std::string& text) {
        if (text == _written && _isChecked && !_isInDoubt)
            return false;
        _disk->makeFolder(_file.parent_path());
        replace(_file, text);
        syncFolderOrUndo();
        _written = text;
        _isChecked = true;
        _isInDoubt = false;
        return true;
    }

    /// Damage that could not be set aside at start-up is never written over, unless it has gone since.
    void replace(const Path& file, const std::string& text) {
        if (_notSetAside.contains(file)) {
            if (_disk->exists(file))
                _disk->rename(file, freeNameBeside(file, DAMAGED));
            _notSetAside.erase(file);
        }
        const Path draft = withSuffix(file, ".tmp");
        try {
            _disk->write(draft, withCheck(text));
            _disk->sync(draft);
            _disk->rename(draft, file);
        } catch (const std::runtime_error&) {
            attempt([&] { _disk->remove(draft); });
            throw;
        }
    }

    void syncFolderOrUndo() {
        try {
            _disk->sync(_file.parent_path());
        } catch (const std::runtime_error&) {
            attempt([this] { _written ? replace(_file, *_written) : _disk->remove(_file); });
            _isInDoubt = true;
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

    static constexpr std::string_view DAMAGED = "damaged";
    static constexpr std::string_view UNFIT = "unfit";

    Path _file;
    Path _copy;
    std::shared_ptr<Disk> _disk;
    Json _data = Json::object();
    /// Until it has been set aside, or kept.
    std::optional<Loaded> _loaded;
    /// What the file holds, without its check; nothing when there is no file.
    std::optional<std::string> _written;
    /// Whether the file has its check. One from before checks gets it at the first flush, changed or not.
    bool _isChecked = false;
    /// An undo can fail too, so after one the next flush must not be skipped.
    bool _isInDoubt = false;
    bool _hasFoundDamage = false;
    bool _hasStartedAfresh = false;
    bool _isCopyKept = false;
    std::set<Path> _notSetAside;
};

} // namespace

std::shared_ptr<Store> FileStorage::open(const std::string& name) {
    if (!isPlainName(name))
        throw std::invalid_argument("Not a name for a store: " + name);
    auto& store = _stores[name];
    if (!store)
        store = std::make_shared<FileStore>(_folder / (name + ".json"), _disk);
    return store;
}

} // namespace platform
