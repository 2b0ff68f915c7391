#pragma once
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"

namespace services::transportHTTPService {

// The package's way to the services it uses, filled at start-up.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService::ServiceUtilityAccessor";
    static inline interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;

    static void registerSlots();
};

}  // namespace services::transportHTTPService
