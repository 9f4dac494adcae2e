/*
 * Holds every channel from its start until the first step that finds it over, so a sound plays on
 * even when its caller drops it.
 */
#include "platform/audio/Audio.h"

namespace platform {

Audio::~Audio() {
    // Stopping clears the channel's pointer to this object, which an outside holder may outlive.
    for (const auto& channel : _channels)
        channel->stop();
}

std::shared_ptr<Channel> Audio::play(const SoundPtr& sound, const ChannelOptions& options) {
    // A stopped channel gives up its place at once, though it stays listed until the next step.
    if (sound->lengthMs() <= 0 || nbChannelsPlaying() == MAX_NB_CHANNELS)
        return nullptr;
    auto channel = std::make_shared<Channel>(*this, VoiceId{++_lastId}, sound, options);
    _channels.push_back(channel);
    soundStarted.emit(sound->name(), channel->transform().volume);
    return channel;
}

std::size_t Audio::nbChannelsPlaying() const {
    return std::ranges::count_if(_channels, &Channel::isPlaying);
}

void Audio::step() {
    // A copy, since a listener may start further channels.
    for (const auto& channel : std::vector(_channels))
        channel->step();
    std::erase_if(_channels, [](const auto& channel) { return !channel->isPlaying(); });
}

} // namespace platform
