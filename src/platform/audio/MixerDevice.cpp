#include "platform/audio/MixerDevice.h"

#include "platform/audio/Audio.h"
#include "platform/core/Handle.h"
#include "platform/gfx/SdlSurface.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int FRAMES_PER_BUFFER = 512;
/// A voice that is cut dead clicks.
constexpr int STOP_FADE_MS = 40;
/// Stopped voices keep their track while they fade.
constexpr int NB_TRACKS = 2 * Audio::MAX_NB_CHANNELS;
/// SDL2_mixer's word for every channel, for endless repeats and for no time limit.
constexpr int ALL = -1;

void applyTransform(int channel, SoundTransform transform) {
    const auto side = [](double share) { return static_cast<Uint8>(std::lround(UINT8_MAX * std::min(share, 1.0))); };
    Mix_Volume(channel, static_cast<int>(std::lround(transform.volume * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, side(1 - transform.pan), side(1 + transform.pan));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills standard error with complaints unless it is given a handler.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
}

} // namespace

struct MixerDevice::Track {
    int channel;
    VoiceId voice{};
    std::vector<Frame> frames;
    /// The mixer's view of the frames.
    Mix_Chunk chunk{};

    void play(int nbRepeats, int limitMs) {
        chunk = {.abuf = reinterpret_cast<Uint8*>(frames.data()),
                 .alen = static_cast<Uint32>(frames.size() * sizeof(Frame)),
                 .volume = MIX_MAX_VOLUME};
        Mix_PlayChannelTimed(channel, &chunk, nbRepeats, limitMs);
    }
};

MixerDevice::MixerDevice() {
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        throw sdl::failure("No sound");
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, FRAMES_PER_BUFFER, nullptr, 0) < 0) {
        const auto failure = sdl::failure("No sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(failure);
    }
    Mix_AllocateChannels(NB_TRACKS);
    for (int channel = 0; channel < NB_TRACKS; ++channel)
        _tracks.push_back({channel});
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::start(VoiceId id, const Voice& voice) {
    const auto track = std::ranges::find_if(_tracks, [](const Track& each) { return !Mix_Playing(each.channel); });
    const std::vector<Frame>& frames = framesOf(voice.sound);
    const auto nbSkipped = static_cast<std::ptrdiff_t>(voice.startMs * SAMPLE_RATE / 1000);
    if (track == _tracks.end() || nbSkipped >= std::ssize(frames))
        return;

    track->voice = id;
    track->frames.assign(frames.begin() + nbSkipped, frames.end());
    applyTransform(track->channel, voice.transform);
    const double nbPasses = (voice.startMs + voice.durationMs) * SAMPLE_RATE / 1000 / std::ssize(frames);
    if (std::round(nbPasses) <= 1)
        return track->play(0, ALL);
    // The mixer repeats whole chunks only, so the skipped beginning goes to the end.
    track->frames.insert(track->frames.end(), frames.begin(), frames.begin() + nbSkipped);
    track->play(ALL, voice.durationMs < INT_MAX ? static_cast<int>(std::ceil(voice.durationMs)) : ALL);
}

void MixerDevice::adjust(VoiceId id, SoundTransform transform) {
    if (const Track* track = trackOf(id))
        applyTransform(track->channel, transform);
}

void MixerDevice::stop(VoiceId id) {
    if (Track* track = trackOf(id)) {
        track->voice = {};
        // The mixer refuses to fade a channel whose volume was rounded to nothing.
        if (Mix_FadeOutChannel(track->channel, STOP_FADE_MS) == 0)
            Mix_HaltChannel(track->channel);
    }
}

bool MixerDevice::isSounding() const {
    return Mix_Playing(ALL) > 0;
}

const std::vector<MixerDevice::Frame>& MixerDevice::framesOf(const SoundPtr& sound) {
    std::vector<Frame>& frames = _decoded[sound];
    if (!frames.empty())
        return frames;
    const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(sdl::streamOver(sound->bytes()), SDL_TRUE));
    if (chunk && chunk->alen >= sizeof(Frame)) {
        frames.resize(chunk->alen / sizeof(Frame));
        std::memcpy(frames.data(), chunk->abuf, frames.size() * sizeof(Frame));
    }
    return frames;
}

MixerDevice::Track* MixerDevice::trackOf(VoiceId id) {
    const auto found = std::ranges::find(_tracks, id, &Track::voice);
    return found == _tracks.end() ? nullptr : &*found;
}

} // namespace platform
