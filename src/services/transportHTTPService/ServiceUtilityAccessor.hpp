/*
 * Holds process-wide service pointers, null until filled, and lists them by name in the class
 * registry so they can be reached through it. The static inline members give the whole program one
 * copy of each.
 */
#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"

namespace services::transportHTTPService {

// The package's way to the services it uses, filled at start-up.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService::ServiceUtilityAccessor";
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;
    static inline localStorageService::interfaces::ILocalStorageService* LOCAL_STORAGE_SERVICE = nullptr;
    static inline statisticsService::IStatisticsService* STATISTICS_SERVICE = nullptr;
    // Also set by the transport service's init() when still null, and cleared by that service's
    // destructor.
    static inline interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;

    static void registerSlots();
};

}  // namespace services::transportHTTPService
