/*
 * Defines the event type that announces device changes, with one identifier each for network
 * status, screen size and a failed rotation; it adds no field of its own and leaves all state to
 * the cloning base.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::deviceDataService {

// Carries no data: handlers read the fresh value from the service.
class DeviceDataServiceEvent : public platform::events::ClonedEvent<DeviceDataServiceEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::DeviceDataServiceEvent";
    static constexpr const char* NETWORK_STATUS_CHANGE = "NETWORK_STATUS_CHANGE";
    static constexpr const char* SCREEN_SIZE_CHANGE = "SCREEN_SIZE_CHANGE";
    static constexpr const char* ROTATE_FAILED_TO_COMPLETE = "ROTATE_FAILED_TO_COMPLETE";

    // The texts and the target arrive by value and are moved on, so the base receives them without
    // a second copy.
    DeviceDataServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                           platform::base::Value vornTarget)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::deviceDataService
