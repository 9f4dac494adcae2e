#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Owner.h"

#include <functional>
#include <vector>

namespace kiln {

class KlnClip;

/// An ordered set of clips, held weakly, that may change while it is being walked.
class ClipList {
public:
    /// Does nothing if the clip is listed already.
    void add(KlnClip& clip);
    void remove(const KlnClip& clip);
    void clear();

    bool contains(const KlnClip& clip) const;
    std::size_t size() const;

    /// Visits clips added during the walk too, and skips only those removed before their turn.
    void forEach(const std::function<void(KlnClip&)>& visit);

private:
    struct Entry {
        /// Null once removed: entries keep their places until no walk is under way.
        KlnClip* clip;
        OwnerRef life;

        KlnClip* get() const { return life.isAlive() ? clip : nullptr; }
    };

    std::vector<Entry> _entries;
    int _nbWalks = 0;
};

} // namespace kiln
