/*
 * Holds one shared pointer for each service that the error package calls, so that its handlers
 * reach them without being passed any. The pointers are plain and own nothing.
 */
#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"

namespace services::errorService {

// The error package's way to the services it uses, filled at start-up.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService::ServiceUtilityAccessor";
    // Being static inline, each slot is one variable for the whole program, whichever source file
    // includes this header. It is null until filled, so code that can run earlier has to test it
    // first.
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline registryService::interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline statisticsService::IStatisticsService* STATISTICS_SERVICE = nullptr;
    static inline systemDialogueService::interfaces::ISystemDialogueService* SYSTEM_DIALOGUE_SERVICE = nullptr;
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline viewService::interfaces::IViewService* VIEW_SERVICE = nullptr;

    static void registerSlots();
};

}  // namespace services::errorService
