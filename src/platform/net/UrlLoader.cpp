/*
 * Drives a Transfer from the runtime's clock: load() connects poll() to the ticks, poll() advances
 * the download and reports progress, and finish() reports how it ended.
 */
#include "platform/net/UrlLoader.h"

#include "platform/Runtime.h"
#include "platform/net/Transfer.h"

namespace platform {

UrlLoader::UrlLoader() = default;
UrlLoader::~UrlLoader() = default;

void UrlLoader::load(const std::string& url, std::size_t maxNbBytes) {
    stop();
    _transfer = std::make_unique<Transfer>(url, maxNbBytes);
    runtime().clockTicked.connect(*this, [this] { poll(); });
}

void UrlLoader::stop() {
    cancelCallbacks();
    _transfer.reset();
}

void UrlLoader::poll() {
    const std::size_t nbBytesBefore = _transfer->bytes().size();
    _transfer->advance();

    // A progress listener may restart, stop or destroy the loader; then this load has no end to report.
    const OwnerRef run(*this);
    if (_transfer->bytes().size() > nbBytesBefore)
        progressed.emit(_transfer->bytes().size(), _transfer->nbBytesExpected());
    if (run.isAlive() && _transfer->isOver())
        finish();
}

void UrlLoader::finish() {
    // The local keeps the bytes alive while they are reported. Stopping before the signals means
    // that a load started by a listener is not cancelled afterwards.
    const auto transfer = std::move(_transfer);
    stop();
    if (const auto failure = transfer->failure())
        failed.emit(*failure);
    else
        completed.emit(transfer->bytes());
}

} // namespace platform
