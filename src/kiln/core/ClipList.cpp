/*
 * Removal only blanks an entry, and blank or dead entries are swept when a walk starts with no
 * other under way. Indices thus stay valid in nested walks.
 */
#include "kiln/core/ClipList.h"

#include "kiln/core/KlnClip.h"

namespace kiln {

void ClipList::add(KlnClip& clip) {
    // A clip removed and added again during a walk gets a new entry at the end, so that walk still
    // reaches it.
    if (!contains(clip))
        _entries.push_back({&clip, OwnerRef(clip)});
}

void ClipList::remove(const KlnClip& clip) {
    for (Entry& entry : _entries)
        if (entry.clip == &clip)
            entry.clip = nullptr;
}

void ClipList::clear() {
    for (Entry& entry : _entries)
        entry.clip = nullptr;
}

bool ClipList::contains(const KlnClip& clip) const {
    // Dead entries read as null, so a new clip at a dead one's address does not count as listed.
    return std::ranges::find(_entries, &clip, &Entry::get) != _entries.end();
}

std::size_t ClipList::size() const {
    return std::ranges::count_if(_entries, &Entry::get);
}

void ClipList::forEach(const std::function<void(KlnClip&)>& visit) {
    if (_nbWalks == 0)
        std::erase_if(_entries, [](const Entry& entry) { return !entry.get(); });

    // Lowers the count on every way out, exceptions included; a count left above zero would end
    // the sweeping for good.
    struct Walk {
        int& count;
        ~Walk() { --count; }
    } const walk{++_nbWalks};
    for (std::size_t i = 0; i < _entries.size(); ++i) // NOLINT(modernize-loop-convert): the list may grow
        if (KlnClip* clip = _entries[i].get())
            _entries[i].life.call(visit, *clip);
}

} // namespace kiln
