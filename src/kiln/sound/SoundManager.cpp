/*
 * Keeps sounds by name and plays, fades, mutes and removes them, singly or all together. Calls by
 * name pass through find, which looks in this manager, then in its parent and groups, and
 * registers here what it finds there. Calls for all sounds go through forEachSound and so reach
 * the sounds registered here, not those known only to a group. Fades are stepped by one ticker,
 * which addTween starts and onTick stops when no fade is left.
 */
#include "kiln/sound/SoundManager.h"

#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace kiln {

// New instances and clones refer to this manager until another adds them, and
// SoundInstance::manager falls back to it.
SoundManager SoundHub;

template <class Action>
SoundInstancePtr SoundManager::withSound(const std::string& type, const Action& action) {
    SoundInstancePtr instance = getSound(type);
    if (instance)
        std::invoke(action, *instance);
    return instance;
}

template <class Action>
void SoundManager::forEachSound(const Action& action) {
    // Walks a copy, newest first, so an action may add or remove sounds while those still to come
    // stay alive.
    for (const auto& instance : std::vector(_instances.rbegin(), _instances.rend()))
        std::invoke(action, *instance);
}

void SoundManager::addSound(const std::string& type, std::string_view wavBytes) {
    SoundInstancePtr instance = findOwn(type);
    if (!instance)
        instance = std::make_shared<SoundInstance>(nullptr, type);
    // An instance already handed out is kept and given the new sound. setSound also drops its
    // loader, so a load under way does not replace these bytes.
    instance->setSound(std::make_shared<Sound>(type, wavBytes));
    addInstance(instance);
}

void SoundManager::loadSound(const std::string& url, const std::string& type) {
    if (const auto known = findOwn(type); known && known->url() == url)
        return;
    // Another address gets a new instance: the name leads to it from now on, while the earlier one
    // stays in _instances until it is removed.
    const auto instance = std::make_shared<SoundInstance>(nullptr, type);
    instance->load(url, [this, self = OwnerRef(*this), &instance = *instance](bool isLoaded) {
        self.call([&] { onLoadEnded(instance, isLoaded); });
    });
    addInstance(instance);
}

SoundInstancePtr SoundManager::getSound(const std::string& type, bool forceNew) {
    const SoundInstancePtr instance = find(type, nullptr);
    // A clone is not registered, so stopAll, setVolume and the like pass it by.
    return instance && forceNew ? instance->clone() : instance;
}

void SoundManager::removeSound(const std::string& type) {
    // Goes through the whole list, as several instances can share a name after loadSound. destroy
    // also marks them for other managers that have adopted them.
    forEachSound([&type](SoundInstance& sound) {
        if (sound.type() == type)
            sound.destroy();
    });
    std::erase_if(_instances, [&type](const auto& instance) { return instance->type() == type; });
    _instancesByType.erase(type);
}

void SoundManager::removeAll() {
    forEachSound(&SoundInstance::destroy);
    _instances.clear();
    _instancesByType.clear();
    for (const auto& group : _groups) {
        group->removeAll();
        group->_parent = nullptr;
    }
    _groups.clear();
    for (const auto& fade : _activeTweens)
        fade->kill();
    onTick();
    // Plain assignments are enough, as no sound is left here to be told. The mute state stays;
    // reset clears it.
    _volume = _masterVolume = 1;
    _pan = 0;
}

void SoundManager::reset() {
    removeAll();
    _isMuted = false;
    loadCompleted.clear();
    loadFailed.clear();
}

SoundManager& SoundManager::group(const std::string& name) {
    if (const auto known = std::ranges::find(_groups, name, &SoundManager::_name); known != _groups.end())
        return **known;
    SoundManager& group = *_groups.emplace_back(std::make_shared<SoundManager>());
    group._name = name;
    group._parent = this;
    return group;
}

SoundInstancePtr SoundManager::play(const std::string& type, double volume, const PlayOptions& options) {
    return withSound(type, [&](SoundInstance& sound) {
        // A playing sound that must not be interrupted only takes the new volume; start time and
        // loops are ignored. PLAY_GAIN is applied here, while fadeTo and setVolume pass their
        // volumes on unscaled.
        if (sound.isPlaying() && !options.allowInterrupt)
            sound.setVolume(volume * PLAY_GAIN);
        else
            sound.play(volume * PLAY_GAIN,
                       {options.startTime, options.loops, options.allowMultiple, options.enableSeamlessLoops});
    });
}

SoundInstancePtr SoundManager::playLoop(const std::string& type, double volume, double startTime,
                                        bool enableSeamlessLoops) {
    return play(type, volume,
                {.startTime = startTime, .loops = LOOP_FOREVER, .enableSeamlessLoops = enableSeamlessLoops});
}

SoundInstancePtr SoundManager::playFx(const std::string& type, double volume, double startTime) {
    return play(type, volume, {.startTime = startTime, .allowMultiple = true});
}

SoundInstancePtr SoundManager::playRandom(double volume, double startTime, bool traceType) {
    if (_instances.empty())
        return nullptr;
    // Sounds of the parent or the groups take part only once they have been adopted here.
    const std::string type = _instances[runtime().random().below(static_cast<int>(_instances.size()))]->type();
    if (traceType)
        log::debug("Random sound: ", type);
    return playFx(type, volume, startTime);
}

SoundInstancePtr SoundManager::pause(const std::string& type) {
    return withSound(type, &SoundInstance::pause);
}

SoundInstancePtr SoundManager::resume(const std::string& type) {
    return withSound(type, [](SoundInstance& sound) { sound.resume(); });
}

void SoundManager::stopAll() {
    forEachSound(&SoundInstance::stop);
}

void SoundManager::pauseAll() {
    forEachSound(&SoundInstance::pause);
}

void SoundManager::resumeAll() {
    forEachSound([](SoundInstance& sound) { sound.resume(); });
}

SoundInstancePtr SoundManager::fadeTo(const std::string& type, double endVolume, FadeOptions options) {
    return withSound(type, [&](SoundInstance& sound) { sound.fadeTo(endVolume, options); });
}

SoundInstancePtr SoundManager::fadeFrom(const std::string& type, double startVolume, double endVolume,
                                        FadeOptions options) {
    return withSound(type, [&](SoundInstance& sound) { sound.fadeFrom(startVolume, endVolume, options); });
}

void SoundManager::fadeAllTo(double endVolume, FadeOptions options) {
    forEachSound([&](SoundInstance& sound) { sound.fadeTo(endVolume, options); });
}

void SoundManager::fadeAllFrom(double startVolume, double endVolume, FadeOptions options) {
    forEachSound([&](SoundInstance& sound) { sound.fadeFrom(startVolume, endVolume, options); });
}

void SoundManager::fadeMasterTo(double endVolume, FadeOptions options) {
    fadeMasterFrom(_masterVolume, endVolume, options);
}

void SoundManager::fadeMasterFrom(double startVolume, double endVolume, FadeOptions options) {
    // Two running master fades would overwrite each other's volume.
    if (_masterFade)
        _masterFade->kill();
    _masterFade = addTween(*this, startVolume, endVolume, options);
}

void SoundManager::setMute(bool isMuted) {
    _isMuted = isMuted;
    forEachSound([&](SoundInstance& sound) { sound.setMute(isMuted); });
}

void SoundManager::setVolume(double volume) {
    _volume = volume;
    // Replaces each sound's own volume, whereas setMasterVolume leaves it and changes the mix.
    forEachSound([&](SoundInstance& sound) { sound.setVolume(volume); });
}

void SoundManager::setPan(double pan) {
    _pan = pan;
    forEachSound([&](SoundInstance& sound) { sound.setPan(pan); });
}

void SoundManager::setMasterVolume(double masterVolume) {
    _masterVolume = masterVolume;
    // Setting the same volume again makes each sound recompute its mix: volume 0.8 under a master
    // of 0.5 goes out as 0.4.
    forEachSound([](SoundInstance& sound) { sound.setVolume(sound.volume()); });
}

void SoundManager::setSoundTransform(SoundTransform transform) {
    forEachSound([&](SoundInstance& sound) { sound.setSoundTransform(transform); });
}

SoundInstancePtr SoundManager::findOwn(const std::string& type) const {
    // A sound that two managers share may have been removed through the other.
    const auto found = _instancesByType.find(type);
    return found == _instancesByType.end() || found->second->_isDestroyed ? nullptr : found->second;
}

SoundInstancePtr SoundManager::find(const std::string& type, const SoundManager* asker) {
    if (SoundInstancePtr own = findOwn(type))
        return own;
    // Managers on the way adopt the sound too, the asker last. When a group asks for a sound of a
    // sister group, the parent registers it first and then the asking group, whose mute state and
    // master volume it takes.
    SoundInstancePtr adopted = findElsewhere(type, asker);
    if (adopted)
        addInstance(adopted);
    return adopted;
}

SoundInstancePtr SoundManager::findElsewhere(const std::string& type, const SoundManager* asker) {
    // Leaving out the asker keeps the search from turning back: a parent and its group would
    // otherwise ask each other without end.
    const auto ask = [&](SoundManager* other) { return other && other != asker ? other->find(type, this) : nullptr; };
    SoundInstancePtr found = ask(_parent);
    for (auto group = _groups.rbegin(); !found && group != _groups.rend(); ++group)
        found = ask(group->get());
    return found;
}

void SoundManager::addInstance(const SoundInstancePtr& instance) {
    // The manager is set first, because setMute mixes in the master volume of whichever manager
    // the instance has.
    instance->_manager = OwnerRef(*this);
    instance->setMute(_isMuted);
    if (std::ranges::find(_instances, instance) == _instances.end())
        _instances.push_back(instance);
    _instancesByType[instance->type()] = instance;
}

void SoundManager::onLoadEnded(SoundInstance& instance, bool isLoaded) {
    if (!isLoaded)
        log::debug("Cannot load the sound ", instance.type(), " from ", instance.url());
    (isLoaded ? loadCompleted : loadFailed).emit(instance);
}

std::shared_ptr<VolumeFade> SoundManager::addTween(Fadable& target, double startVolume, double endVolume,
                                                   FadeOptions options) {
    if (!_ticker.ticked.hasListeners())
        _ticker.ticked.connect(*this, [this] { onTick(); });
    // Started for each fade, since onTick stops the ticker when the list runs empty; the listener
    // stays connected.
    _ticker.start(0);
    return _activeTweens.emplace_back(std::make_shared<VolumeFade>(target, startVolume, endVolume, options));
}

void SoundManager::onTick() {
    // Stepping comes before clearing, so a fade that ends in this tick is dropped in the same
    // tick, and the last one stops the ticker.
    std::for_each(_activeTweens.rbegin(), _activeTweens.rend(), std::mem_fn(&VolumeFade::step));
    std::erase_if(_activeTweens, std::mem_fn(&VolumeFade::isOver));
    if (_activeTweens.empty())
        _ticker.stop();
}

} // namespace kiln
