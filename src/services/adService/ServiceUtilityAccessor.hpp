#pragma once
#include "core/interfaces/ICore.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/modelService/interfaces/IModelService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"

namespace services::adService {

// The ad package's way to the services it uses, filled at start-up (CORE is
// set by the ad service in init). A slot stays null when its service was
// not started.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService::ServiceUtilityAccessor";
    static inline core::interfaces::ICore* CORE = nullptr;
    static inline assetLoaderService::interfaces::IAssetLoaderService* ASSET_LOADER_SERVICE = nullptr;
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline modelService::interfaces::IModelService* MODEL_SERVICE = nullptr;
    static inline viewService::interfaces::IViewService* VIEW_SERVICE = nullptr;
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline statisticsService::IStatisticsService* STATISTICS_SERVICE = nullptr;

    static void registerSlots();
    // Empties every slot (tests).
    static void resetForTests();
};

}  // namespace services::adService
