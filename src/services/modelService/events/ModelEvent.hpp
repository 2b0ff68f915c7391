/*
 * Delivers the configuration record to listeners, both as the event's target and through a typed
 * getter that needs no cast.
 */
#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::events {

// "CONFIG_READY" with the member's configuration as its vornTarget.
class ModelEvent : public platform::events::ClonedEvent<ModelEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::ModelEvent";
    static constexpr const char* CONFIG_READY = "CONFIG_READY";
    static constexpr const char* DATA_READY = "DATA_READY";

    // The pointer is copied for the base and then moved into config_, so both share one record and
    // a change made through either is seen by the other.
    ModelEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
               std::shared_ptr<records::IPConfig> config)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(config)),
          config_(std::move(config)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::shared_ptr<records::IPConfig>& config() const { return config_; }

private:
    std::shared_ptr<records::IPConfig> config_;
};

}  // namespace services::modelService::events
