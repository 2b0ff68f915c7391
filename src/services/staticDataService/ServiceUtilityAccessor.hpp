#pragma once
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"

namespace services::staticDataService {

// The catalogue's way to the transport (the API domain of the server's
// catalogue), filled at start-up.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService::ServiceUtilityAccessor";
    static inline transportHTTPService::interfaces::ITransportHTTPService* TRANSPORT_HTTP_SERVICE = nullptr;
    static void registerSlots();
};

}  // namespace services::staticDataService
