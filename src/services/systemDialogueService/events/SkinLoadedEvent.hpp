/*
 * Defines an event that carries a weak pointer to a dialogue box beside its service event data, so
 * an event that a listener keeps does not keep the box alive.
 */
#pragma once
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/systemDialogueService/interfaces/IDialogueWindow.hpp"

namespace services::systemDialogueService::events {

// A service event that carries a box; the package defines it for its
// listeners, and nothing sends it.
class SkinLoadedEvent : public platform::events::ClonedEvent<SkinLoadedEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.events::SkinLoadedEvent";
    static constexpr const char* SKIN_LOADED = "SKIN_LOADED";

    SkinLoadedEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                    platform::base::Value vornTarget, std::weak_ptr<interfaces::IDialogueWindow> window = {})
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget)),
          window_(std::move(window)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    // Locks the weak pointer: the caller gets a shared pointer that holds the box while it is
    // kept, or null when no window was given or the box is gone. Test each result, since the box
    // can go between two reads.
    interfaces::IDialogueWindowPtr dialogueWindowRef() const { return window_.lock(); }

private:
    std::weak_ptr<interfaces::IDialogueWindow> window_;  // never owns
};

}  // namespace services::systemDialogueService::events
