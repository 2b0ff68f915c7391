/*
 * Defines a service event that carries the page of a page view in addition to the common service
 * event fields.
 */
#pragma once
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::statisticsService {

// A page-view service event. Nothing sends or hears it yet.
class TrackingEvent : public platform::events::ClonedEvent<TrackingEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.statisticsService::TrackingEvent";
    static constexpr const char* PAGE_VIEW = "PAGE_VIEW";

    // page comes last among the defaulted arguments, so a caller who sets it must also pass
    // uniqueIdentifier, viewID, bubbles and cancelable.
    TrackingEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                  platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::nullopt,
                  int viewID = -1, bool bubbles = false, bool cancelable = false, std::string page = "")
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget),
                           std::move(uniqueIdentifier), viewID, bubbles, cancelable),
          page(std::move(page)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Empty unless the sender passes one.
    std::string page;
};

}  // namespace services::statisticsService
