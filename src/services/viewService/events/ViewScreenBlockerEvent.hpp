#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::viewService::events {

// The first screen blocker of any view appeared ("BLOCKER_ADDED"), or the
// last one went ("BLOCKER_REMOVED"). Sent on the view service.
class ViewScreenBlockerEvent : public platform::events::ClonedEvent<ViewScreenBlockerEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService.events::ViewScreenBlockerEvent";
    static constexpr const char* BLOCKER_ADDED = "BLOCKER_ADDED";
    static constexpr const char* BLOCKER_REMOVED = "BLOCKER_REMOVED";

    ViewScreenBlockerEvent(core::interfaces::ICore* core, std::string serviceName, std::string type)
        : ClonedEvent(core, std::move(serviceName), std::move(type), nullptr) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::viewService::events
