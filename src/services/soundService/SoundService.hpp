/*
 * Declares the service that hands out sound groups and controls them together. It shares ownership
 * of each group with the caller, and a listener bound to the service drops the group from the list
 * once it reports its destruction. The system sounds helper is created on demand and plays through
 * groups of this same service.
 */
#pragma once
#include <memory>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/soundService/ISoundService.hpp"
#include "services/soundService/SoundGroup.hpp"
#include "services/soundService/SystemSounds.hpp"

namespace services::soundService {

// Grouped sound playback. Keeps every group it made until the group is
// destroyed; ready at once.
class SoundService : public serviceBase::ServiceBase, public virtual ISoundService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::SoundService";
    static constexpr const char* VERSION =
        "1.1.0 - Replaced getInstanceByInterface() with ServiceUtilityAccess class. Recompiled without external "
        "libraries, debug = false.";

    SoundService();
    ~SoundService() override;

    void init() override;

    ISoundGroupPtr addSoundGroup() override;
    void playAllSounds() override;
    void stopAllSounds() override;
    void pauseAllSounds() override;
    void muteAllSounds() override;
    void setGlobalVolume(double volume) override;
    ISystemSounds* systemSounds() override;

    // Gives the live list, not a copy. Adding or destroying a group changes it, so copy it before
    // looping over calls that may do either.
    const std::vector<std::shared_ptr<SoundGroup>>& groups() const { return groups_; }

    // The package's registration: the class and its accessor.
    static void registerPackage();

private:
    void onGroupDestroyed(platform::events::Event& event);

    std::vector<std::shared_ptr<SoundGroup>> groups_;
    std::unique_ptr<SystemSounds> systemSounds_;
    // One listener serves all groups; the same object is used to add and to remove it.
    platform::events::Listener destroyedListener_ =
        platform::events::Listener::bind(this, &SoundService::onGroupDestroyed);
};

}  // namespace services::soundService
