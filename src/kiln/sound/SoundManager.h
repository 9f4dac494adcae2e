#pragma once

#include "kiln/sound/SoundInstance.h"
#include "platform/time/Timer.h"

#include <map>

namespace kiln {

struct PlayOptions {
    /// Milliseconds into the sound.
    double startTime = 0;
    /// Repeats after the first time.
    int loops = 0;
    /// Whether a play that is still sounding goes on beside this one.
    bool allowMultiple = false;
    /// When false, a sound that is playing only takes the new volume.
    bool allowInterrupt = true;
    bool enableSeamlessLoops = false;
};

/// Plays sounds by name, and holds further managers as named groups. For a name without a sound, every operation does
/// nothing and gives null. Settings reach the manager's own sounds, not those of its groups.
class SoundManager : public Fadable {
public:
    /// Every play is this much quieter than asked, which leaves room for sounds to pile up. Fades are not.
    static constexpr double PLAY_GAIN = 0.25;

    /// For sounds that come from an address.
    Signal<SoundInstance&> loadCompleted;
    Signal<SoundInstance&> loadFailed;

    /// The bytes of a WAV file, which must outlive the sound. A name that is taken keeps its instance and settings.
    void addSound(const std::string& type, std::string_view wavBytes);
    /// Fetches a WAV file, unless the name has a sound from that address already.
    void loadSound(const std::string& url, const std::string& type);
    /// Looks here, then in the parent, then in the groups, and adopts what it finds elsewhere. `forceNew` asks for a
    /// clone.
    SoundInstancePtr getSound(const std::string& type, bool forceNew = false);
    void removeSound(const std::string& type);
    /// Destroys all sounds and groups and restores the volumes and the pan.
    void removeAll();
    /// Like removeAll, but also unmutes and drops the listeners: the manager is as good as new.
    void reset();
    /// Made at the first call. The reference is good until removeAll or reset.
    SoundManager& group(const std::string& name);

    SoundInstancePtr play(const std::string& type, double volume = 1, const PlayOptions& options = {});
    SoundInstancePtr playLoop(const std::string& type, double volume = 1, double startTime = 0,
                              bool enableSeamlessLoops = true);
    /// Once, on top of earlier plays.
    SoundInstancePtr playFx(const std::string& type, double volume = 1, double startTime = 0);
    /// playFx of any of this manager's sounds. `traceType` names it in the debug output.
    SoundInstancePtr playRandom(double volume = 1, double startTime = 0, bool traceType = false);
    SoundInstancePtr pause(const std::string& type);
    SoundInstancePtr resume(const std::string& type);
    void stopAll();
    void pauseAll();
    void resumeAll();

    SoundInstancePtr fadeTo(const std::string& type, double endVolume = 1, FadeOptions options = {});
    SoundInstancePtr fadeFrom(const std::string& type, double startVolume = 0, double endVolume = 1,
                              FadeOptions options = {});
    void fadeAllTo(double endVolume = 1, FadeOptions options = {});
    void fadeAllFrom(double startVolume = 0, double endVolume = 1, FadeOptions options = {});
    void fadeMasterTo(double endVolume = 1, FadeOptions options = {});
    void fadeMasterFrom(double startVolume = 0, double endVolume = 1, FadeOptions options = {});

    bool mute() const { return _isMuted; }
    /// Unlike the volume and the pan, it also holds for sounds added later.
    void setMute(bool isMuted);
    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }
    void setPan(double pan);
    double masterVolume() const { return _masterVolume; }
    /// Multiplies the volume of each sound.
    void setMasterVolume(double masterVolume);
    void setSoundTransform(SoundTransform transform);

    /// In the order added.
    const std::vector<SoundInstancePtr>& instances() const { return _instances; }
    /// Null but for a group.
    SoundManager* parent() const { return _parent; }

private:
    friend class SoundInstance;

    SoundInstancePtr findOwn(const std::string& type) const;
    /// Searches the tree of managers outwards, never back towards `asker`.
    SoundInstancePtr find(const std::string& type, const SoundManager* asker);
    SoundInstancePtr findElsewhere(const std::string& type, const SoundManager* asker);
    void addInstance(const SoundInstancePtr& instance);
    void onLoadEnded(SoundInstance& instance, bool isLoaded);

    template <class Action>
    SoundInstancePtr withSound(const std::string& type, const Action& action);
    /// From the last added to the first.
    template <class Action>
    void forEachSound(const Action& action);

    void setFadedVolume(double volume) override { setMasterVolume(volume); }
    void stopFadedOut() override { stopAll(); }
    std::shared_ptr<VolumeFade> addTween(Fadable& target, double startVolume, double endVolume, FadeOptions options);
    void onTick();

    std::vector<SoundInstancePtr> _instances;
    std::map<std::string, SoundInstancePtr> _instancesByType;
    std::string _name;
    SoundManager* _parent = nullptr;
    std::vector<std::shared_ptr<SoundManager>> _groups;
    std::vector<std::shared_ptr<VolumeFade>> _activeTweens;
    std::shared_ptr<VolumeFade> _masterFade;
    /// Runs only while a fade does.
    Timer _ticker;
    double _volume = 1;
    double _pan = 0;
    double _masterVolume = 1;
    bool _isMuted = false;
};

/// The program's root manager. It may outlive the runtime; reset() it before the next one.
extern SoundManager SoundHub;

} // namespace kiln
