/*
 * Steps through a list of sound assets, moving on when the current one reports SOUND_COMPLETE and
 * wrapping round after the last. index_ picks the current sound and listening_ names the one that
 * carries the listener, so at most one asset is listened to at a time.
 */
#include "services/soundService/SoundSequencer.hpp"

#include "services/soundService/SoundServiceEvent.hpp"

namespace services::soundService {

SoundSequencer::SoundSequencer(core::interfaces::ICore* core, std::string serviceName, ISoundGroupPtr owner,
                               std::vector<ISoundAssetPtr> soundList)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), -1),
      owner_(std::move(owner)),
      sounds_(std::move(soundList)) {
    std::erase(sounds_, nullptr);
}

SoundSequencer::~SoundSequencer() {
    if (listening_) listening_->removeEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
}

ISoundAsset* SoundSequencer::current() const {
    return index_ < static_cast<int>(sounds_.size()) ? sounds_[index_].get() : nullptr;
}

void SoundSequencer::playSequence() {
    ISoundAsset* asset = current();
    if (!asset) return;
    // Playing the same sound again keeps the listener it already has instead of adding it a second
    // time.
    if (listening_ != asset) {
        if (listening_) listening_->removeEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
        asset->addEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
        listening_ = asset;
    }
    asset->playSound(0.0, 0);
    playing_ = true;
}

void SoundSequencer::onSoundComplete(platform::events::Event&) {
    ISoundAsset* asset = current();
    if (!asset || asset != listening_) return;
    asset->removeEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
    listening_ = nullptr;
    asset->stopSound();
    // With three sounds the index runs 0, 1, 2, 0; with one it stays 0 and the same asset starts
    // again.
    index_ = (index_ + 1) % static_cast<int>(sounds_.size());
    ISoundAsset* next = current();
    next->addEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
    listening_ = next;
    next->playSound(0.0, 0);
    // Set after playSound(), because the new channel exists only then and starts at full volume.
    next->setVolume(volume_);
}

void SoundSequencer::stopSequence() {
    ISoundAsset* asset = current();
    if (!asset) return;
    if (listening_) listening_->removeEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
    listening_ = nullptr;
    // index_ is left alone, so the next playSequence() starts this same sound from its beginning.
    asset->stopSound();
    playing_ = false;
}

void SoundSequencer::pauseSequence() {
    if (ISoundAsset* asset = current()) asset->pauseSound();
}

void SoundSequencer::setVolume(double volume) {
    volume_ = volume;
    if (playing_)
        if (ISoundAsset* asset = current()) asset->setVolume(volume);
}

void SoundSequencer::destroy() {
    if (listening_) listening_->removeEventListener(SoundServiceEvent::SOUND_COMPLETE, completeListener_);
    listening_ = nullptr;
    while (!sounds_.empty()) {
        auto asset = sounds_.back();
        sounds_.pop_back();
        asset->stopSound();
        asset->destroy();
    }
    playing_ = false;
    index_ = 0;
    // Taken out of the member first, so a repeated destroy() finds no owner; the group then also
    // destroys its assets that weren't in the sequence.
    if (auto owner = std::move(owner_)) owner->destroy();
}

}  // namespace services::soundService
