#include "platform/store/FileStorage.h"

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

#include <cctype>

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

class FileStore : public Store {
public:
    FileStore(Path file, std::shared_ptr<Disk> disk)
        : _file(std::move(file)), _copy(withSuffix(_file, ".bak")), _disk(std::move(disk)) {
        if (load(_file))
            _written = toJsonText(_data);
        else if (load(_copy))
            log::error("Using the last good copy, ", _copy.string());
        else if (_hasFoundDamage)
            log::error("There is no good copy of ", _file.string(), ": starting afresh");
    }

    Json& data() override { return _data; }

    FlushStatus flush(std::size_t /*minSize*/) override {
        save(toJsonText(_data));
        return FlushStatus::Flushed;
    }

    void clear() override {
        save(toJsonText(Json::object()));
        _data.clear();
    }

private:
    bool load(const Path& file) {
        const auto text = _disk->read(file);
        if (!text)
            return false;
        try {
            _data = parseJsonObject(*text);
            return true;
        } catch (const std::runtime_error& error) {
            const Path aside = setAside(file);
            _hasFoundDamage = true;
            log::error(file.string(), " is damaged (", error.what(), ") and has been set aside as ", aside.string());
            return false;
        }
    }

    Path setAside(const Path& file) {
        for (int number = 1;; ++number) {
            Path aside = withSuffix(file, ".damaged-" + std::to_string(number));
            if (!_disk->read(aside)) {
                _disk->rename(file, aside);
                return aside;
            }
        }
    }

    void save(const std::string& text) {
        if (text == _written && !_isInDoubt)
            return;
        replace(_file, text);
        syncFolderOrUndo();
        _written = text;
        _isInDoubt = false;
        attempt([&] { replace(_copy, text); });
    }

    void replace(const Path& file, const std::string& text) {
        const Path draft = withSuffix(file, ".tmp");
        try {
            _disk->write(draft, text);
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

    Path _file;
    Path _copy;
    std::shared_ptr<Disk> _disk;
    Json _data = Json::object();
    /// What the file holds; nothing when there is no file.
    std::optional<std::string> _written;
    /// An undo can fail too, so after one the next flush must not be skipped.
    bool _isInDoubt = false;
    bool _hasFoundDamage = false;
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
