#pragma once
#include <functional>
#include <memory>

namespace platform::sound {
class Sound;
class SoundChannel;
}  // namespace platform::sound

// The few platform sound operations the game base's players use.
namespace gameBase::assets::playback {

using SoundPtr = std::shared_ptr<platform::sound::Sound>;
using SoundChannelPtr = std::shared_ptr<platform::sound::SoundChannel>;

// Null when the player has no free channel.
SoundChannelPtr play(const SoundPtr& sound, double startMs, int loops);
void stop(const SoundChannelPtr& channel);
void setVolume(const SoundChannelPtr& channel, double volume);
double position(const SoundChannelPtr& channel);
double length(const SoundPtr& sound);
// Replaces the channel's end handler (null: none).
void onComplete(const SoundChannelPtr& channel, std::function<void()> handler);

}  // namespace gameBase::assets::playback
