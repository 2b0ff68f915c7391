#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/events/Event.hpp"

namespace services::soundService {
class ISoundGroup;
class ISoundAsset;
class ISoundService;
}  // namespace services::soundService

namespace gameBase::sound {

// The game base's facade over the sound service: one group of effects and
// one of background music, sounds kept by name.
class SoundManager {
public:
    // Groups from the access point's sound service.
    SoundManager();
    explicit SoundManager(services::soundService::ISoundService* soundService);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The instance made last; constructs one when there is none.
    static SoundManager* getInstance();

    // The child clip called name of a timeline clip becomes a sound.
    void addClipSound(const std::shared_ptr<platform::display::MovieClip>& audioContainer, const std::string& name,
                      bool isBackgroundMusic = false);
    // The child clip called name of the game library's "audio" clip.
    void addSoundFromAudioClip(const std::string& name);
    // A new instance of a library class becomes the sound.
    void addLibrarySound(const std::string& linkageID, const std::string& name, bool isBackgroundMusic = false);
    // A sound or a timeline clip; nothing is ignored.
    void addSound(const std::shared_ptr<platform::base::Object>& sound, const std::string& name,
                  bool isBackgroundMusic = false);
    bool hasSound(const std::string& name) const;

    void playSound(const std::string& name, double volume = 1, uint32_t offset = 0, uint32_t loop = 0);
    void playSoundWithCallback(const std::string& name, std::function<void()> endSoundCallback = nullptr);

    void playBackgroundMusic();
    void stopBackgroundMusic();
    void muteBackgroundMusic();
    void unmuteBackgroundMusic();
    void toggleBackgroundMusic();
    void setMutedBackgroundMusic(bool muted);
    void stopSound(const std::string& name);
    void stopAllSounds();

    std::optional<std::string> getSoundTrackName() const { return musicName_; }
    bool isBackgroundMusicMuted() const { return muted_; }
    bool isBackgroundMusicPlaying() const { return playing_; }
    bool backgroundMusicMutedOnStart = false;

    void cleanup();

private:
    void onSoundCompleteOf(const std::string& name);

    std::shared_ptr<services::soundService::ISoundGroup> effects_;
    std::shared_ptr<services::soundService::ISoundGroup> music_;
    std::map<std::string, std::shared_ptr<services::soundService::ISoundAsset>> sounds_;
    std::map<std::string, std::function<void()>> callbacks_;
    std::optional<std::string> musicName_;
    bool playing_ = false;
    bool muted_ = false;
    services::soundService::ISoundService* soundService_ = nullptr;
    std::map<std::string, platform::events::Listener> completeListeners_;
};

}  // namespace gameBase::sound
