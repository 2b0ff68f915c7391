#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace services::statisticsService {

// Filled when the statistics service receives coreInit.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.statisticsService::ServiceUtilityAccessor";
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static void registerSlots();
};

}  // namespace services::statisticsService
