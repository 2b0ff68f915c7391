/*
 * Carries the id of one finished catalogue request to the listeners of the service.
 */
#pragma once
#include <cstdint>

#include "serviceBase/ServiceBase.hpp"

namespace services::staticDataService::events {

// "METADATA_PROCESSED": the entries of one checkMetaInformation call are
// available (or known to be missing).
class CatalogueReceivedEvent : public platform::events::ClonedEvent<CatalogueReceivedEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.events::CatalogueReceivedEvent";
    static constexpr const char* METADATA_PROCESSED = "METADATA_PROCESSED";

    // The target is passed as null, so a listener tells its own answer by the request id, not by
    // the target.
    CatalogueReceivedEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                           int32_t requestId)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), nullptr), requestId_(requestId) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    // Equals what nextRequestId returned just before the matching checkMetaInformation call;
    // compare the two to skip answers to other callers.
    int32_t requestId() const { return requestId_; }

private:
    int32_t requestId_;
};

}  // namespace services::staticDataService::events
