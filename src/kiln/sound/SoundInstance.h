#pragma once

#include "kiln/sound/VolumeFade.h"
#include "platform/audio/Channel.h"

namespace platform {
class UrlLoader;
}

namespace kiln {

class SoundManager;

/// As a number of loops: until stopped.
constexpr int LOOP_FOREVER = -1;

struct InstancePlayOptions {
    /// Milliseconds into the sound.
    double startTime = 0;
    /// Repeats after the first time.
    int loops = 0;
    /// Whether a play that is still sounding goes on beside this one.
    bool allowMultiple = true;
    /// Whether the platform does the repeats, without a gap. Otherwise each begins in the frame after the last ended.
    bool enableSeamlessLoops = false;
};

/// A named sound and the channels that play it, which all share one volume, pan and mute state.
class SoundInstance : public Fadable {
public:
    explicit SoundInstance(SoundPtr sound = nullptr, std::string type = {});
    ~SoundInstance() override;

    /// When the latest play has come to the end of its last repeat.
    Signal<SoundInstance&> soundCompleted;

    /// A sound that is still loading starts when it has arrived.
    SoundInstance& play(double volume = 1, const InstancePlayOptions& options = {});
    SoundInstance& pause();
    /// Only if paused, unless forced.
    SoundInstance& resume(bool forceStart = false);
    SoundInstance& stop();
    SoundInstance& fadeTo(double endVolume, FadeOptions options = {});
    /// A negative start volume stands for the current one.
    SoundInstance& fadeFrom(double startVolume, double endVolume, FadeOptions options = {});

    /// The same sound and name with default settings, known to no manager.
    std::shared_ptr<SoundInstance> clone() const;
    /// Lets go of the sound and the listeners. Earlier overlapping plays ring out.
    void destroy();

    /// Its name.
    const std::string& type() const { return _type; }
    /// Empty unless it comes from an address.
    const std::string& url() const { return _url; }
    const SoundPtr& sound() const { return _sound; }
    /// The manager that added it last, else SoundHub.
    SoundManager& manager() const;
    /// That of the latest play; null once it has stopped or ended.
    const std::shared_ptr<Channel>& channel() const { return _channel; }
    /// Those of earlier plays that still sound.
    const std::vector<std::shared_ptr<Channel>>& oldChannels() const { return _oldChannels; }
    /// Null unless one is running.
    VolumeFade* fade() const { return _fade && !_fade->isOver() ? _fade.get() : nullptr; }

    int loops() const { return _lastPlay.loops; }
    int loopsRemaining() const { return enableSeamlessLoops() ? 0 : nbRepeats(); }
    bool allowMultiple() const { return _lastPlay.allowMultiple; }
    bool enableSeamlessLoops() const { return _lastPlay.enableSeamlessLoops; }
    bool isPlaying() const { return _channel && _channel->isPlaying(); }
    /// A sound that was paused at its very beginning counts as stopped.
    bool isPaused() const;
    double pauseTime() const { return _pauseTime; }
    /// Milliseconds.
    double position() const { return _channel ? _channel->positionMs() : 0; }
    /// Plays on from there.
    void setPosition(double position);

    bool mute() const { return _isMuted; }
    /// Muted channels go on in silence.
    void setMute(bool isMuted);
    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }
    void setPan(double pan);
    double masterVolume() const;
    void setMasterVolume(double masterVolume);
    double mixedVolume() const { return _volume * masterVolume(); }
    SoundTransform soundTransform() const { return {mixedVolume(), _pan}; }
    /// Overrides the channels' settings until the next change. Volume 0 mutes, any other unmutes.
    void setSoundTransform(SoundTransform transform);

private:
    friend class SoundManager;

    /// Tells `endCB` whether a sound has arrived.
    void load(const std::string& url, const std::function<void(bool isLoaded)>& endCB);
    void setSound(SoundPtr sound);
    void replay(double startTime, int loops);
    void startChannel(double startTime);
    void onChannelCompleted(const Channel& channel);
    void stopChannel();
    void stopOldChannels();
    void killFade();
    int nbRepeats() const;
    SoundTransform heardTransform() const;
    void updateChannels(SoundTransform transform);

    void setFadedVolume(double volume) override { setVolume(volume); }
    void stopFadedOut() override { stop(); }

    OwnerRef _manager;
    SoundPtr _sound;
    std::string _type;
    std::string _url;
    std::unique_ptr<UrlLoader> _loader;
    bool _playsOnceLoaded = false;
    std::shared_ptr<Channel> _channel;
    std::vector<std::shared_ptr<Channel>> _oldChannels;
    std::shared_ptr<VolumeFade> _fade;
    InstancePlayOptions _lastPlay{.allowMultiple = false};
    double _pauseTime = 0;
    double _volume = 1;
    double _pan = 0;
    bool _isMuted = false;
    bool _isDestroyed = false;
};

using SoundInstancePtr = std::shared_ptr<SoundInstance>;

} // namespace kiln
