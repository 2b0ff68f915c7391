#pragma once
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/soundService/ISoundService.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"
#include "utilities/pObjectLibrary/interfaces/IPObjectLibrary.hpp"
#include "utilities/stringFormattingUtility/IStringFormattingUtility.hpp"

namespace services::systemDialogueService {

class SystemDialogueService;

// The dialogue package's way to the services it uses, filled at start-up.
// SYSTEM_DIALOGUE_SERVICE is typed by the service class itself, so the
// start-up leaves it empty: the service sets it in init. ICON_LOADER is
// filled only where an icon loader utility is started.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService::ServiceUtilityAccessor";
    static inline assetLoaderService::interfaces::IAssetLoaderService* ASSET_LOADER_SERVICE = nullptr;
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline soundService::ISoundService* SOUND_SERVICE = nullptr;
    static inline styleService::IStyleService* STYLE_SERVICE = nullptr;
    static inline SystemDialogueService* SYSTEM_DIALOGUE_SERVICE = nullptr;
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline utilities::pObjectLibrary::interfaces::IPObjectLibrary* P_OBJECT_LIBRARY = nullptr;
    static inline utilities::stringFormattingUtility::IStringFormattingUtility* STRING_FORMATTING_UTILITY = nullptr;
    static inline utilities::iconLoaderUtility::IIconLoaderUtility* ICON_LOADER = nullptr;

    static void registerSlots();
};

}  // namespace services::systemDialogueService
