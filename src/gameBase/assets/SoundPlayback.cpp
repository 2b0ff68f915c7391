#include "gameBase/assets/SoundPlayback.hpp"

#include <map>

#include "platform/sound/Sound.hpp"

namespace gameBase::assets::playback {

namespace {
// The end handler added to each channel, so that it can be replaced.
std::map<const platform::sound::SoundChannel*, platform::events::Listener>& handlers() {
    static std::map<const platform::sound::SoundChannel*, platform::events::Listener> table;
    return table;
}
void forget(const SoundChannelPtr& channel) {
    auto it = handlers().find(channel.get());
    if (it == handlers().end()) return;
    channel->removeEventListener(platform::sound::SoundEvents::SOUND_COMPLETE, it->second);
    handlers().erase(it);
}
}  // namespace

SoundChannelPtr play(const SoundPtr& sound, double startMs, int loops) {
    return sound ? sound->play(startMs, loops) : nullptr;
}

void stop(const SoundChannelPtr& channel) {
    if (!channel) return;
    forget(channel);
    channel->stop();
}

void setVolume(const SoundChannelPtr& channel, double volume) {
    if (channel) channel->setVolume(volume);
}

double position(const SoundChannelPtr& channel) { return channel ? channel->position() : 0; }

double length(const SoundPtr& sound) { return sound ? sound->length() : 0; }

void onComplete(const SoundChannelPtr& channel, std::function<void()> handler) {
    if (!channel) return;
    forget(channel);
    if (!handler) return;
    const platform::sound::SoundChannel* key = channel.get();
    platform::events::Listener listener = [key, handler](platform::events::Event&) {
        handlers().erase(key);
        handler();
    };
    handlers()[key] = listener;
    channel->addEventListener(platform::sound::SoundEvents::SOUND_COMPLETE, listener);
}

}  // namespace gameBase::assets::playback
