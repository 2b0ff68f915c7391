/*
 * Hands the pet action list to listeners, with the identifier telling whether it was made
 * available or updated.
 */
#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::events {

// The pet action list was handed out or fetched anew.
class PetActionListEvent : public platform::events::ClonedEvent<PetActionListEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::PetActionListEvent";
    static constexpr const char* ACTION_LIST_AVAILABLE = "ACTION_LIST_AVAILABLE";
    static constexpr const char* ACTION_LIST_UPDATED = "ACTION_LIST_UPDATED";

    // The base target is null, unlike in PetActionEvent, so the list can be reached only through
    // actionList(). The pointer is stored unchecked, and a null one reaches the listeners as null.
    PetActionListEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                       std::shared_ptr<records::IPActionList> actionList)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), nullptr),
          actionList_(std::move(actionList)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::shared_ptr<records::IPActionList>& actionList() const { return actionList_; }

private:
    std::shared_ptr<records::IPActionList> actionList_;
};

}  // namespace services::modelService::events
