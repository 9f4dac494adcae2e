#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

class Transfer;

/// Loads the bytes at a file, http or https address, a little in each frame. It reports from the frame loop only, never
/// from inside load(). Keep it as a member: the load stops when it dies.
class UrlLoader : private Owner {
public:
    static constexpr std::size_t DEFAULT_MAX_NB_BYTES = 32 << 20;

    UrlLoader();
    ~UrlLoader() override;

    /// The bytes loaded so far and those in all; the total is 0 while it is unknown.
    Signal<std::size_t, std::size_t> progressed;
    Signal<const std::string&> completed;
    /// With the reason.
    Signal<const std::string&> failed;

    /// Replaces a load in progress. Anything longer than the limit fails.
    void load(const std::string& url, std::size_t maxNbBytes = DEFAULT_MAX_NB_BYTES);
    /// Nothing more is reported.
    void stop();
    bool isLoading() const { return _transfer != nullptr; }

private:
    void poll();
    void finish();

    std::unique_ptr<Transfer> _transfer;
};

} // namespace platform
