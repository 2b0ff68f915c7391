#pragma once
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::systemDialogueService::events {

// A box was made (also one that only waits) or removed. Sent by the
// dialogue service with itself as vornTarget; on the bus it travels as
// "SystemDialogueService_POPUP_CREATED" / "…_POPUP_REMOVED".
class DialogueEvent : public platform::events::ClonedEvent<DialogueEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.events::DialogueEvent";
    static constexpr const char* POPUP_CREATED = "POPUP_CREATED";
    static constexpr const char* POPUP_REMOVED = "POPUP_REMOVED";

    DialogueEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                  platform::base::Value vornTarget)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::systemDialogueService::events
