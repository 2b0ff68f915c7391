/*
 * Announces a finished log-out as an event that adds no data to its base. It takes the target only
 * as a ready Value, and passes the unique identifier, view and event flags through unchanged.
 */
#pragma once
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::transportHTTPService::events {

// A log-out has completed; the target is the transport service.
class LogoutEvent : public platform::events::ClonedEvent<LogoutEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.events::LogoutEvent";
    // The constructor does not fill this in: the caller passes it as eventIdentifier.
    static constexpr const char* LOGOUT_EVENT = "LOGOUT_EVENT";

    LogoutEvent(core::interfaces::ICore* coreReference, std::string serviceName, std::string eventIdentifier,
                platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::nullopt,
                int viewID = -1, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(coreReference, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget),
                           std::move(uniqueIdentifier), viewID, bubbles, cancelable) {}

    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::transportHTTPService::events
