#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "subApplications/vozizidOru/GameBaseLink.hpp"

namespace services::assetLoaderService::interfaces {
class IAssetLoaderService;
class IAssetLoaderObject;
}  // namespace services::assetLoaderService::interfaces

namespace gameBase::sound {
class SoundManager;
}

namespace subApplications::vozizidOru {

class VozizidOru;
namespace enum_ {
class StatusObject;
}

// The game's registry of shared objects: public static slots through which
// the scene, the scoring and the board engine reach what the game sets up
// once. It holds references and owns nothing. The two service slots are
// filled at start-up by the accessor convention; userInit sets the others.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru::ServiceUtilityAccessor";

    static inline VozizidOru* GAME = nullptr;
    static inline enum_::StatusObject* STATUS_OBJECT = nullptr;
    static inline services::assetLoaderService::interfaces::IAssetLoaderObject* ASSET_LOADER_OBJECT = nullptr;
    static inline ITimerHandler* TIMER_DISPLAY = nullptr;
    static inline services::assetLoaderService::interfaces::IAssetLoaderService* ASSET_LOADER_SERVICE = nullptr;
    static inline services::deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline gameBase::sound::SoundManager* SOUND_MANAGER = nullptr;

    // Registers the slots with the class registry, in declaration order.
    static void registerSlots();
    // Tests only: every slot back to empty.
    static void resetForTests();
};

}  // namespace subApplications::vozizidOru
