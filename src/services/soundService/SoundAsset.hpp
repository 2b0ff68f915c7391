#pragma once
#include <array>
#include <memory>
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"
#include "services/soundService/ISoundAsset.hpp"

namespace services::soundService {

class ISoundGroup;

// Plays one sound: audio data on five channel slots in turn (so it can
// overlap itself), or a timeline clip that carries its sound from frame 2
// on. Made by a sound group; sends SoundServiceEvents on the bus under its
// own unique identifier. Call start() right after making it.
class SoundAsset : public base::ServiceObjectBase, public virtual ISoundAsset {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SoundAsset";
    static constexpr int SLOT_COUNT = 5;

    SoundAsset(core::interfaces::ICore* core, std::string serviceName, ISoundGroup* group, std::string assetId = "",
               std::string path = "", double volume = 1,
               std::shared_ptr<platform::base::Object> soundObject = nullptr, int viewID = -1);
    ~SoundAsset() override;

    // Takes the sound object (a clip is rested) or starts loading from the
    // path. An asset made from a sound is ready before this returns.
    void start();

    void playSound(std::optional<double> start = std::nullopt, std::optional<int> loops = std::nullopt) override;
    void stopSound() override;
    void pauseSound() override;
    void muteSound() override;
    void setVolume(double volume) override;
    bool isLoaded() const override { return loaded_; }
    void setIsLoaded(bool loaded) override { loaded_ = loaded; }
    bool isPlaying() const override;
    double volume() const override { return volume_; }
    bool muted() const override { return muted_; }
    double position() const override;
    uint32_t duration() const override { return duration_; }
    std::shared_ptr<platform::base::Object> sound() const override;
    double leftPeak() const override;
    double rightPeak() const override;
    std::string assetId() const override { return assetId_; }
    void destroy() override;

    const std::string& path() const { return path_; }
    bool destroyed() const { return destroyed_; }
    int currentIndex() const { return index_; }

    struct Slot {
        platform::sound::SoundChannelPtr channel;
        bool playing = false;
        double position = 0;
        int loops = 0;
    };
    const std::array<Slot, SLOT_COUNT>& slots() const { return slots_; }

private:
    void send(const char* type);
    void becomeReady();
    void loadFromPath();
    void onFileLoaded(platform::events::Event& event);
    void onFileNotLoaded(platform::events::Event& event);
    void loadFailed(const std::string& why);
    void releaseFileLoad();
    void onChannelComplete(platform::events::Event& event);
    void forgetChannel(const platform::sound::SoundChannelPtr& channel);
    void rest();
    // Stops hearing every channel and takes its actions off the clip.
    void detach();
    void playClip(std::optional<int> loops);

    std::string assetId_;
    std::string path_;
    ISoundGroup* group_;  // the group that made it; never owns
    double volume_;
    std::shared_ptr<platform::base::Object> given_;
    platform::sound::SoundPtr sound_;
    std::shared_ptr<platform::display::MovieClip> clip_;
    std::array<Slot, SLOT_COUNT> slots_{};
    int index_ = 0;
    platform::sound::SoundChannelPtr lastChannel_;
    // Every channel this asset listens to, also those that lost their slot.
    std::vector<platform::sound::SoundChannelPtr> listened_;
    bool loaded_ = false, paused_ = false, muted_ = false, destroyed_ = false;
    uint32_t duration_ = 0;
    // The asset loader's file load, while loading.
    services::assetLoaderService::interfaces::IFileLoaderObjectPtr fileLoad_;
    platform::events::Listener channelListener_ =
        platform::events::Listener::bind(this, &SoundAsset::onChannelComplete);
    platform::events::Listener loadedListener_ = platform::events::Listener::bind(this, &SoundAsset::onFileLoaded);
    platform::events::Listener notLoadedListener_ =
        platform::events::Listener::bind(this, &SoundAsset::onFileNotLoaded);
};

}  // namespace services::soundService
