#include "platform/audio/MixerDevice.h"

#include "platform/core/Handle.h"
#include "platform/gfx/SdlSurface.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>
#include <thread>

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int FRAMES_PER_BUFFER = 512;
/// A voice that begins or ends mid-waveform clicks, so it fades in and out. The fade in is kept short, lest a sound
/// come late, and spared to a voice from the sound's beginning: every sound rises from silence by itself, and a fade
/// would blunt its attack.
constexpr float START_FADE_MS = 5;
constexpr float STOP_FADE_MS = 40;
/// How long closing the device may wait for the last voices to fade out, should the device have stalled.
constexpr Uint64 CLOSE_WAIT_MS = 250;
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
    int channel = 0;
    VoiceId voice{};
    std::vector<Frame> frames;
    /// The mixer's view of the frames.
    Mix_Chunk chunk{};
    /// What the samples are multiplied by, frame after frame. The mixer's thread alone changes it while a voice plays.
    float gain = 0;
    std::atomic<bool> isStopping = false;
    /// Faded out: what the mixer may still play of the voice is silence.
    std::atomic<bool> isSilent = false;

    bool isFree() const { return isSilent || !Mix_Playing(channel); }

    void play(bool isFadingIn, int nbRepeats, int limitMs) {
        gain = isFadingIn ? 0 : 1;
        isStopping = false;
        isSilent = false;
        // Before the play, so that no frame is mixed without it; the mixer drops it when the channel ends.
        Mix_RegisterEffect(channel, applyFade, nullptr, this);
        chunk = {.abuf = reinterpret_cast<Uint8*>(frames.data()),
                 .alen = static_cast<Uint32>(frames.size() * sizeof(Frame)),
                 .volume = MIX_MAX_VOLUME};
        Mix_PlayChannelTimed(channel, &chunk, nbRepeats, limitMs);
    }

    /// Run by the mixer on each stretch of the voice that it mixes, before the volume and the pan.
    static void applyFade(int /*channel*/, void* stream, int nbBytes, void* track) {
        static_cast<Track*>(track)->fade({static_cast<Sint16*>(stream), nbBytes / sizeof(Sint16)});
    }

    /// Left and right samples in turn.
    void fade(std::span<Sint16> samples) {
        const bool isFadingOut = isStopping;
        if (!isFadingOut && gain >= 1)
            return;
        const float step = isFadingOut ? -1000 / (STOP_FADE_MS * SAMPLE_RATE) : 1000 / (START_FADE_MS * SAMPLE_RATE);
        const auto scale = [this](Sint16& sample) { sample = static_cast<Sint16>(std::lround(sample * gain)); };
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            gain = std::clamp(gain + step, 0.f, 1.f);
            scale(samples[i]);
            scale(samples[i + 1]);
        }
        if (isFadingOut && gain <= 0)
            isSilent = true;
    }
};

MixerDevice::MixerDevice() : _tracks(NB_TRACKS) {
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
        _tracks[channel].channel = channel;
}

MixerDevice::~MixerDevice() {
    // Closing the device mid-sound would cut it off.
    for (Track& track : _tracks)
        track.isStopping = true;
    const Uint64 deadline = SDL_GetTicks64() + CLOSE_WAIT_MS;
    while (isSounding() && SDL_GetTicks64() < deadline)
        std::this_thread::yield();
    // The mixer drops the fades before it halts the channels, so a voice that has faded out would be heard again.
    Mix_HaltChannel(ALL);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::start(VoiceId id, const Voice& voice) {
    const auto track = std::ranges::find_if(_tracks, &Track::isFree);
    const std::vector<Frame>& frames = framesOf(voice.sound);
    const auto nbSkipped = static_cast<std::ptrdiff_t>(voice.startMs * SAMPLE_RATE / 1000);
    if (track == _tracks.end() || nbSkipped >= std::ssize(frames))
        return;

    // A voice that has faded out may still hold the mixer's channel, and the mixer may still be reading its frames.
    Mix_HaltChannel(track->channel);
    track->voice = id;
    track->frames.assign(frames.begin() + nbSkipped, frames.end());
    applyTransform(track->channel, voice.transform);
    const double nbPasses = (voice.startMs + voice.durationMs) * SAMPLE_RATE / 1000 / std::ssize(frames);
    const bool isMidSound = nbSkipped > 0;
    if (std::round(nbPasses) <= 1)
        return track->play(isMidSound, 0, ALL);
    // The mixer repeats whole chunks only, so the skipped beginning goes to the end.
    track->frames.insert(track->frames.end(), frames.begin(), frames.begin() + nbSkipped);
    track->play(isMidSound, ALL, voice.durationMs < INT_MAX ? static_cast<int>(std::ceil(voice.durationMs)) : ALL);
}

void MixerDevice::adjust(VoiceId id, SoundTransform transform) {
    if (const Track* track = trackOf(id))
        applyTransform(track->channel, transform);
}

void MixerDevice::stop(VoiceId id) {
    if (Track* track = trackOf(id)) {
        track->voice = {};
        track->isStopping = true;
    }
}

bool MixerDevice::isSounding() const {
    return !std::ranges::all_of(_tracks, &Track::isFree);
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
