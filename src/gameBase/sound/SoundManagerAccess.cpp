#include "gameBase/sound/SoundManager.hpp"

namespace gameBase::sound {

// What the manager reaches through the game base's access point.
SoundManager::SoundManager() : SoundManager(nullptr) {}

void SoundManager::addSoundFromAudioClip(const std::string&) {}

void SoundManager::addLibrarySound(const std::string&, const std::string&, bool) {}

}  // namespace gameBase::sound
