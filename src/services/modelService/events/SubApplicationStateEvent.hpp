#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::modelService::events {

// "CHANGED": a sub-application changed its state. Made with the accessor's
// core and the model service's name; the model service is its vornTarget.
class SubApplicationStateEvent : public platform::events::ClonedEvent<SubApplicationStateEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::SubApplicationStateEvent";
    static constexpr const char* CHANGED = "CHANGED";

    SubApplicationStateEvent(std::string eventIdentifier, int32_t subApplicationId, std::string newState,
                             std::optional<std::string> oldState = std::nullopt);
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    int32_t subApplicationId() const { return subApplicationId_; }
    const std::string& newState() const { return newState_; }
    const std::optional<std::string>& oldState() const { return oldState_; }

private:
    int32_t subApplicationId_;
    std::string newState_;
    std::optional<std::string> oldState_;
};

}  // namespace services::modelService::events
