/*
 * Shares plain pointers to other services across the package, so that its classes reach them
 * without being handed each one. The pointers are not owned and start as null, and the loader and
 * statistics code tests them at every use instead of keeping a copy.
 */
#pragma once
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "utilities/mobileLayoutUtility/IMobileLayoutUtility.hpp"
#include "utilities/parserUtility/IParserUtility.hpp"

namespace services::assetLoaderService {

// The package's neighbours, filled during start-up; null where the start-up
// list has no such service.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.assetLoaderService::ServiceUtilityAccessor";
    static inline localStorageService::interfaces::ILocalStorageService* LOCAL_STORAGE_SERVICE = nullptr;
    static inline interfaces::IAssetLoaderService* ASSET_LOADER_SERVICE = nullptr;
    // While null, file loads behave as off the device: versioned locations and no local caching.
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    // While null, Statistics drops its page views silently.
    static inline statisticsService::IStatisticsService* STATISTICS_SERVICE = nullptr;
    static inline utilities::mobileLayoutUtility::IMobileLayoutUtility* MOBILE_LAYOUT_UTILITY = nullptr;
    static inline utilities::parserUtility::IParserUtility* PARSER_UTILITY = nullptr;
    // While null, a file load off the device gets an empty version in its query.
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static void registerSlots();
    static void resetForTests();
};

}  // namespace services::assetLoaderService
