/*
 * Declares a group that holds its assets by shared pointer and follows their destruction through
 * one listener. newSoundAsset() and addSoundAsset() both lead to adopt(), and onAssetDestroyed()
 * undoes what it did. Once destroyed_ is set, the group calls leave the assets alone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkObjectBase.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/SoundAsset.hpp"

namespace services::soundService {

// A list of sound assets played, stopped, paused, muted and set in volume
// together. Owns its assets; made by the sound service.
class SoundGroup : public base::ServiceObjectBase, public virtual ISoundGroup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SoundGroup";

    SoundGroup(core::interfaces::ICore* core, std::string serviceName);
    ~SoundGroup() override;

    ISoundAssetPtr newSoundAsset(const std::string& id, const std::string& path, double volume = 1) override;
    ISoundAssetPtr addSoundAsset(const std::shared_ptr<platform::base::Object>& soundOrClip, double volume = 1,
                                 const std::string& id = "") override;
    ISoundSequencerPtr addSoundSequencer(const std::vector<ISoundAssetPtr>& soundList) override;
    void playGroup(const platform::base::Value& params = platform::base::Value()) override;
    void stopGroup() override;
    void pauseGroup() override;
    void groupVolume(double volume) override;
    void muteGroup() override;
    void destroy() override;

    // A reference to the live list: copy it before calling anything that may destroy an asset.
    const std::vector<std::shared_ptr<SoundAsset>>& assets() const { return assets_; }
    bool groupMuted() const { return muted_; }
    bool destroyed() const { return destroyed_; }

private:
    ISoundAssetPtr adopt(std::shared_ptr<SoundAsset> asset);
    void onAssetDestroyed(platform::events::Event& event);

    std::vector<std::shared_ptr<SoundAsset>> assets_;
    // The group's own toggle, not worked out from the assets, which can be muted one by one.
    bool muted_ = false;
    bool destroyed_ = false;
    // Bound to this object and shared by its assets, so it has to be removed from each before the
    // group goes.
    platform::events::Listener destroyedListener_ =
        platform::events::Listener::bind(this, &SoundGroup::onAssetDestroyed);
};

}  // namespace services::soundService
