/*
 * Declares a looping player over a list of sound assets. An index picks the current asset, and one
 * bound listener routes that asset's completion to a private handler. Play state, index and volume
 * live here and can be read through plain getters.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkObjectBase.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/ISoundSequencer.hpp"

namespace services::soundService {

// Plays its assets one after the other and starts again after the last.
// Holds its owner group, which it destroys with itself.
class SoundSequencer : public base::ServiceObjectBase, public virtual ISoundSequencer {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SoundSequencer";

    SoundSequencer(core::interfaces::ICore* core, std::string serviceName, ISoundGroupPtr owner,
                   std::vector<ISoundAssetPtr> soundList);
    ~SoundSequencer() override;

    void playSequence() override;
    void stopSequence() override;
    void pauseSequence() override;
    bool isPlaying() const override { return playing_; }
    // Reports 0 whether or not a sound is playing, so it can't be used to measure progress.
    double position() const override { return 0; }
    void setVolume(double volume) override;
    void destroy() override;

    int currentIndex() const { return index_; }
    double sequenceVolume() const { return volume_; }

private:
    void onSoundComplete(platform::events::Event& event);
    ISoundAsset* current() const;

    ISoundGroupPtr owner_;
    std::vector<ISoundAssetPtr> sounds_;
    int index_ = 0;
    bool playing_ = false;
    double volume_ = 1;
    // A plain pointer that keeps no asset alive; null means no asset is recorded here.
    ISoundAsset* listening_ = nullptr;
    platform::events::Listener completeListener_ =
        platform::events::Listener::bind(this, &SoundSequencer::onSoundComplete);
};

}  // namespace services::soundService
