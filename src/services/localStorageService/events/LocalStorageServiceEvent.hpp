/*
 * Tells listeners of the service how a picture save ended, through one of two identifiers. The
 * class adds no data of its own: the constructor forwards its arguments to the base, and the
 * identifier passed in is what separates success from failure.
 */
#pragma once
#include <optional>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::localStorageService::events {

// The outcome of a picture save, sent through the service.
class LocalStorageServiceEvent : public platform::events::ClonedEvent<LocalStorageServiceEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.localStorageService.events::LocalStorageServiceEvent";
    static constexpr const char* SAVED_SUCCESSFULLY = "SAVED_SUCCESSFULLY";
    static constexpr const char* NOT_SAVED_SUCCESSFULLY = "NOT_SAVED_SUCCESSFULLY";

    // By default the event has no unique identifier and view -1, does not bubble and cannot be
    // cancelled.
    LocalStorageServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                             platform::base::Value target, std::optional<std::string> uniqueIdentifier = std::nullopt,
                             int viewID = -1, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(target),
                           std::move(uniqueIdentifier), viewID, bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::localStorageService::events
