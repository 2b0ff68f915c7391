#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace services::localStorageService {

// Filled when the local storage service receives coreInit.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService::ServiceUtilityAccessor";
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static void registerSlots();
};

}  // namespace services::localStorageService
