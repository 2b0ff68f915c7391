/*
 * An abstract set of calls to play either sound, stop them and destroy them; the virtual
 * destructor lets an implementation be deleted through it.
 */
#pragma once

namespace services::soundService {

// The framework's two built-in interface sounds.
class ISystemSounds {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ISystemSounds";
    virtual ~ISystemSounds() = default;

    virtual void playGeneralClick() = 0;
    virtual void playSuccessAudio() = 0;
    virtual void stopAllSounds() = 0;
    virtual void destroyAllSounds() = 0;
};

}  // namespace services::soundService
