#pragma once
#include "core/interfaces/IServiceBase.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/ISystemSounds.hpp"

namespace services::soundService {

// Grouped sound playback: every part that plays sound asks for a group.
class ISoundService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ISoundService";

    // A new group, kept until it is destroyed.
    virtual ISoundGroupPtr addSoundGroup() = 0;
    virtual void playAllSounds() = 0;
    // Stops every sound of the audio device too, also those no group plays.
    virtual void stopAllSounds() = 0;
    virtual void pauseAllSounds() = 0;
    virtual void muteAllSounds() = 0;
    // Sets the volume of every group that exists now; not kept.
    virtual void setGlobalVolume(double volume) = 0;
    // Made on first use.
    virtual ISystemSounds* systemSounds() = 0;
};

}  // namespace services::soundService
