#pragma once
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "utilities/parserUtility/IParserUtility.hpp"
#include "utilities/pObjectLibrary/interfaces/IPObjectLibrary.hpp"

namespace services::viewService {

// Filled when the view service receives coreInit; its controllers and views
// reach the other services through it. A slot stays null when the start-up
// list did not start that service.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService::ServiceUtilityAccessor";
    static inline assetLoaderService::interfaces::IAssetLoaderService* ASSET_LOADER_SERVICE = nullptr;
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline systemDialogueService::interfaces::ISystemDialogueService* SYSTEM_DIALOGUE_SERVICE = nullptr;
    static inline interfaces::IViewService* VIEW_SERVICE = nullptr;
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline statisticsService::IStatisticsService* STATISTICS_SERVICE = nullptr;
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline utilities::pObjectLibrary::interfaces::IPObjectLibrary* P_OBJECT_LIBRARY = nullptr;
    static inline utilities::parserUtility::IParserUtility* PARSER_UTILITY = nullptr;
    static void registerSlots();
    // Empties every slot (tests).
    static void resetForTests();
};

}  // namespace services::viewService
