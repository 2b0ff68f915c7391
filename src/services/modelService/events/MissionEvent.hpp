/*
 * Carries a mission signal and an optional data value, which is kept in the event itself and not
 * passed to the base as its target.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::modelService::events {

// Mission signals: load the missions again, or progress from the page's
// older content (carrying its object as data).
class MissionEvent : public platform::events::ClonedEvent<MissionEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::MissionEvent";
    static constexpr const char* RELOAD_MISSION = "RELOAD_MISSION";
    static constexpr const char* PROGRESS_MISSION_LEGACY = "PROGRESS_MISSION_LEGACY";
    static constexpr const char* PROGRESS_MISSION = "PROGRESS_MISSION";

    // Data defaults to null, which is how MissionRelay sends RELOAD_MISSION. The base target is
    // null even when data is given, so listeners must read data().
    MissionEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                 platform::base::Value data = nullptr)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), nullptr), data_(std::move(data)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const platform::base::Value& data() const { return data_; }

private:
    platform::base::Value data_;
};

}  // namespace services::modelService::events
