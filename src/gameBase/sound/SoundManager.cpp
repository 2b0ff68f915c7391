/*
 * Keeps sounds by name in two groups of the sound service, effects and background music, and
 * plays, mutes and stops them through the assets those groups hand back. Effects are registered
 * lazily: playSound lets addSoundFromAudioClip add the name and then looks it up in the shared
 * map. A completion callback runs once, through a listener kept per name so that it can be taken
 * off again. The flags playing_ and muted_ decide what a music call does.
 */
#include "gameBase/sound/SoundManager.hpp"

#include "platform/base/Trace.hpp"
#include "platform/sound/Sound.hpp"
#include "services/soundService/ISoundAsset.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/ISoundService.hpp"
#include "services/soundService/SoundServiceEvent.hpp"

namespace gameBase::sound {

namespace {
SoundManager*& slot() {
    static SoundManager* instance = nullptr;
    return instance;
}
}  // namespace

SoundManager* SoundManager::getInstance() {
    // The constructor fills the slot itself. When an earlier manager held by made is replaced
    // here, its destructor runs after the new one took the slot, and the test against this keeps
    // the new entry.
    static std::unique_ptr<SoundManager> made;
    if (!slot()) made = std::make_unique<SoundManager>();
    return slot();
}

SoundManager::SoundManager(services::soundService::ISoundService* soundService) : soundService_(soundService) {
    slot() = this;
    // Without a service both groups stay null and addSound drops whatever it is given.
    if (soundService_) {
        effects_ = soundService_->addSoundGroup();
        music_ = soundService_->addSoundGroup();
    }
}

SoundManager::~SoundManager() {
    cleanup();
    if (slot() == this) slot() = nullptr;
}

void SoundManager::addClipSound(const std::shared_ptr<platform::display::MovieClip>& audioContainer,
                                const std::string& name, bool isBackgroundMusic) {
    if (!audioContainer) return;
    auto child = std::dynamic_pointer_cast<platform::display::MovieClip>(audioContainer->getChildByName(name));
    if (child) addSound(child, name, isBackgroundMusic);
}

void SoundManager::addSound(const std::shared_ptr<platform::base::Object>& sound, const std::string& name,
                            bool isBackgroundMusic) {
    if (!sound) return;
    if (isBackgroundMusic) {
        if (!music_) return;
        // Music may be added again under the same name: the new asset replaces the old one, and
        // the music added last becomes the current track.
        sounds_[name] = music_->addSoundAsset(sound, 1, name);
        musicName_ = name;
        return;
    }
    // An effect keeps its first asset; a later one under the same name is ignored.
    if (sounds_.count(name) || !effects_) return;
    sounds_[name] = effects_->addSoundAsset(sound, 1, name);
}

bool SoundManager::hasSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it != sounds_.end() && it->second;
}

void SoundManager::playSound(const std::string& name, double volume, uint32_t offset, uint32_t loop) {
    addSoundFromAudioClip(name);
    auto it = sounds_.find(name);
    if (it == sounds_.end() || !it->second) {
        platform::base::trace("[GameBass.SoundManager.playSound(): wearning there is no sound with name " + name);
        return;
    }
    it->second->playSound(double(offset), int(loop));
    it->second->setVolume(volume);
}

void SoundManager::playSoundWithCallback(const std::string& name, std::function<void()> endSoundCallback) {
    playSound(name);
    auto it = sounds_.find(name);
    if (it == sounds_.end() || !it->second) return;
    // Reached only when the sound exists, so an unknown name leaves no callback behind. A second
    // call for the same name replaces the callback and swaps the listener, so one completion is
    // not handled twice.
    callbacks_[name] = std::move(endSoundCallback);
    auto asset = it->second;
    auto old = completeListeners_.find(name);
    if (old != completeListeners_.end())
        asset->removeEventListener(services::soundService::SoundServiceEvent::SOUND_COMPLETE, old->second);
    platform::events::Listener listener = [this, name](platform::events::Event&) { onSoundCompleteOf(name); };
    completeListeners_[name] = listener;
    asset->addEventListener(services::soundService::SoundServiceEvent::SOUND_COMPLETE, listener);
}

void SoundManager::onSoundCompleteOf(const std::string& name) {
    auto l = completeListeners_.find(name);
    auto asset = sounds_.find(name);
    if (l != completeListeners_.end()) {
        if (asset != sounds_.end() && asset->second)
            asset->second->removeEventListener(services::soundService::SoundServiceEvent::SOUND_COMPLETE, l->second);
        completeListeners_.erase(l);
    }
    auto cb = callbacks_.find(name);
    if (cb == callbacks_.end()) return;
    // Moved out and erased before it runs, so the callback may call playSoundWithCallback for the
    // same name and its new entry survives.
    auto f = std::move(cb->second);
    callbacks_.erase(cb);
    if (f) f();
}

void SoundManager::playBackgroundMusic() {
    if (playing_ || muted_) return;
    playing_ = true;
    if (!musicName_) return;
    auto it = sounds_.find(*musicName_);
    if (it == sounds_.end() || !it->second) return;
    it->second->playSound(0.0, 999999);
    it->second->setVolume(1);
}

void SoundManager::stopBackgroundMusic() {
    playing_ = false;
    if (!musicName_) return;
    if (auto it = sounds_.find(*musicName_); it != sounds_.end() && it->second) it->second->stopSound();
}

void SoundManager::muteBackgroundMusic() {
    if (!musicName_) return;
    muted_ = true;
    if (!playing_) return;
    if (auto it = sounds_.find(*musicName_); it != sounds_.end() && it->second) it->second->setVolume(0);
}

void SoundManager::unmuteBackgroundMusic() {
    if (!musicName_) return;
    muted_ = false;
    // Muting during playback only set the volume to 0, so here it goes back to 1. After mute and
    // then play, playing_ is still false because play returned early, and unmuting starts the
    // track.
    if (playing_) {
        if (auto it = sounds_.find(*musicName_); it != sounds_.end() && it->second) it->second->setVolume(1);
    } else {
        playBackgroundMusic();
    }
}

void SoundManager::toggleBackgroundMusic() {
    if (muted_) unmuteBackgroundMusic();
    else muteBackgroundMusic();
}

void SoundManager::setMutedBackgroundMusic(bool muted) {
    if (muted) muteBackgroundMusic();
    else unmuteBackgroundMusic();
}

void SoundManager::stopSound(const std::string& name) {
    if (auto it = sounds_.find(name); it != sounds_.end() && it->second) it->second->stopSound();
}

void SoundManager::stopAllSounds() {
    for (auto& [name, asset] : sounds_)
        if (asset) asset->stopSound();
    platform::sound::stopAllSounds();
    playing_ = false;
}

void SoundManager::cleanup() {
    // The listeners capture this and their assets are found through sounds_, so they come off
    // before either map is cleared.
    for (auto& [name, listener] : completeListeners_) {
        auto it = sounds_.find(name);
        if (it != sounds_.end() && it->second)
            it->second->removeEventListener(services::soundService::SoundServiceEvent::SOUND_COMPLETE, listener);
    }
    completeListeners_.clear();
    sounds_.clear();
    callbacks_.clear();
    if (music_) {
        music_->stopGroup();
        music_->destroy();
        music_.reset();
    }
    if (effects_) {
        effects_->stopGroup();
        effects_->destroy();
        effects_.reset();
    }
    musicName_.reset();
    // Lets the next getInstance build a fresh manager. The destructor runs cleanup again, which
    // then finds empty maps and null groups.
    if (slot() == this) slot() = nullptr;
}

}  // namespace gameBase::sound
