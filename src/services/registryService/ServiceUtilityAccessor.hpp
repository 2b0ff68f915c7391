#pragma once
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/registryService/interfaces/IRegistryService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"

namespace services::registryService {

// The registry package's way to the services it uses, filled at start-up;
// REGISTRY_SERVICE is set by the registry service itself when it starts.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService::ServiceUtilityAccessor";
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static inline interfaces::IRegistryService* REGISTRY_SERVICE = nullptr;
    static inline deviceDataService::IDeviceDataService* DEVICE_DATA_SERVICE = nullptr;

    static void registerSlots();
};

}  // namespace services::registryService
