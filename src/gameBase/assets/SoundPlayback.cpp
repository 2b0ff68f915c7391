#include "gameBase/assets/SoundPlayback.hpp"

namespace gameBase::assets::playback {

SoundChannelPtr play(const SoundPtr&, double, int) { return nullptr; }
void stop(const SoundChannelPtr&) {}
void setVolume(const SoundChannelPtr&, double) {}
double position(const SoundChannelPtr&) { return 0; }
double length(const SoundPtr&) { return 0; }
void onComplete(const SoundChannelPtr&, std::function<void()>) {}

}  // namespace gameBase::assets::playback
