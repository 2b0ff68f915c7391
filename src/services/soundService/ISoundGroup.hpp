#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/base/Value.hpp"
#include "services/soundService/ISoundAsset.hpp"
#include "services/soundService/ISoundSequencer.hpp"

namespace services::soundService {

// Sound assets played, stopped, paused, muted and set in volume together.
class ISoundGroup : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ISoundGroup";

    // An asset that loads its sound from a path through the asset loader.
    virtual ISoundAssetPtr newSoundAsset(const std::string& id, const std::string& path, double volume = 1) = 0;
    // An asset of a sound or timeline clip the caller holds.
    virtual ISoundAssetPtr addSoundAsset(const std::shared_ptr<platform::base::Object>& soundOrClip,
                                         double volume = 1, const std::string& id = "") = 0;
    virtual ISoundSequencerPtr addSoundSequencer(const std::vector<ISoundAssetPtr>& soundList) = 0;
    // params: an array [start, loops] (missing elements count as nothing);
    // none plays every asset from its start, once.
    virtual void playGroup(const platform::base::Value& params = platform::base::Value()) = 0;
    virtual void stopGroup() = 0;
    virtual void pauseGroup() = 0;
    virtual void groupVolume(double volume) = 0;
    // A toggle.
    virtual void muteGroup() = 0;
    virtual void destroy() = 0;
};

using ISoundGroupPtr = std::shared_ptr<ISoundGroup>;

}  // namespace services::soundService
