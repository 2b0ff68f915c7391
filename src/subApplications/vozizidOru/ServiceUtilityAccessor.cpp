/*
 * Publishes the game's static slots to the class registry under one qualified name, so they can be
 * found by name, and empties them again between tests.
 */
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"

namespace subApplications::vozizidOru {

namespace reflect = platform::reflect;

void ServiceUtilityAccessor::registerSlots() {
    // The two service slots carry a type and the address of their static pointer, so the registry
    // can fill them. The other five are registered by name alone.
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::untypedSlot("GAME"), reflect::untypedSlot("STATUS_OBJECT"),
          reflect::untypedSlot("ASSET_LOADER_OBJECT"), reflect::untypedSlot("TIMER_DISPLAY"),
          reflect::slot<services::assetLoaderService::interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE",
                                                                                    &ASSET_LOADER_SERVICE),
          reflect::slot<services::deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE",
                                                                         &DEVICE_DATA_SERVICE),
          reflect::untypedSlot("SOUND_MANAGER")}});
}

// Clearing frees nothing, as the slots are plain pointers to objects owned elsewhere.
void ServiceUtilityAccessor::resetForTests() {
    GAME = nullptr;
    STATUS_OBJECT = nullptr;
    ASSET_LOADER_OBJECT = nullptr;
    TIMER_DISPLAY = nullptr;
    ASSET_LOADER_SERVICE = nullptr;
    DEVICE_DATA_SERVICE = nullptr;
    SOUND_MANAGER = nullptr;
}

}  // namespace subApplications::vozizidOru
