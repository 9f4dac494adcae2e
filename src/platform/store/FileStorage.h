#pragma once

#include "platform/store/DataFolder.h"
#include "platform/store/Disk.h"
#include "platform/store/Store.h"

#include <map>

namespace platform {

/// Keeps the store NAME as NAME.json in a folder, with its last good copy in NAME.json.bak. A flush is done when both
/// hold the store; the copy is written first.
///
/// However a write ends, each file holds the old store or the new one, whole. Each file ends with a check of its bytes,
/// so a file that has changed in any way since it was written, and anything but a plain file (a link, a folder, a
/// pipe) is damage. Damage is never overwritten: it becomes NAME.json.damaged-1 (or -2, ...), or
/// NAME.json.bak.damaged-1, the copy is used, and the player is told. A store that a game wrote but that does not fit
/// this one, in part or at all, is set aside once as a copy, NAME.json.unfit-1 (or -2, ...), before anything replaces
/// it. A file that is there but cannot be read now is left as it is, and nothing is written while the store is open.
/// Only a folder that is a file keeps the store from opening.
///
/// Files from before the check are read too, as long as they are exactly what the game wrote then. A member "check"
/// at the top of a store belongs to the file: it is neither loaded nor written.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder, std::shared_ptr<Disk> disk = makeSystemDisk())
        : _folder(std::move(folder)), _disk(std::move(disk)) {}
    /// In the player's data folder, whose lock it shares.
    explicit FileStorage(const DataFolder& folder, std::shared_ptr<Disk> disk = makeSystemDisk())
        : _folder(folder.path()), _disk(std::move(disk)), _lock(folder.lock()) {}

    /// A name is made of letters, digits, '-' and '_'.
    std::shared_ptr<Store> open(const std::string& name) override;

private:
    std::filesystem::path _folder;
    std::shared_ptr<Disk> _disk;
    std::shared_ptr<FolderLock> _lock;
    std::map<std::string, std::shared_ptr<Store>> _stores;
};

} // namespace platform
