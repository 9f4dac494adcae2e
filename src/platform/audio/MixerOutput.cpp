#include "platform/audio/MixerOutput.h"

#include "platform/audio/MixerDevice.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Longer than the usual pause between two moves, since opening the device again delays a sound a little.
constexpr auto QUIET_TIME = 8s;

class MixerOutput : public AudioOutput {
public:
    void start(VoiceId id, const Voice& voice) override {
        post([=, this] {
            openDevice();
            if (_device)
                _device->start(id, voice);
        });
    }

    void adjust(VoiceId id, SoundTransform transform) override {
        post([=, this] {
            if (_device)
                _device->adjust(id, transform);
        });
    }

    void stop(VoiceId id) override {
        post([=, this] {
            if (_device)
                _device->stop(id);
        });
    }

private:
    using Job = std::function<void()>;

    void post(Job job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        _jobPosted.notify_one();
    }

    /// None when nothing was posted for the quiet time, or nothing is left to do before quitting.
    Job takeJob(const std::stop_token& quit) {
        std::unique_lock lock(_mutex);
        if (!_jobPosted.wait_for(lock, quit, QUIET_TIME, [this] { return !_jobs.empty(); }))
            return nullptr;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    void work(const std::stop_token& quit) {
        while (true) {
            if (const Job job = takeJob(quit))
                job();
            else if (quit.stop_requested())
                break;
            else if (_device && !_device->isSounding())
                _device.reset();
        }
        _device.reset();
        // SDL keeps its last error for each thread, and frees it by itself only for threads that it made.
        SDL_TLSCleanup();
    }

    void openDevice() {
        if (_device || _isDeviceMissing)
            return;
        try {
            _device.emplace();
            _hasEverOpened = true;
        } catch (const std::runtime_error&) {
            // A device that worked before may only be busy, so the next sound tries again.
            _isDeviceMissing = !_hasEverOpened;
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _jobPosted;
    std::deque<Job> _jobs;

    // Only the worker touches these three.
    std::optional<MixerDevice> _device;
    bool _hasEverOpened = false;
    bool _isDeviceMissing = false;

    /// Last, so that it starts after the rest is built and ends before the rest is destroyed.
    std::jthread _worker{[this](const std::stop_token& quit) { work(quit); }};
};

} // namespace

std::unique_ptr<AudioOutput> makeMixerOutput() {
    return std::make_unique<MixerOutput>();
}

} // namespace platform
