#pragma once
#include "platform/base/Object.hpp"

namespace services::modelService::interfaces {

// The member's pet actions ("PetService.getActions").
class IActionsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IActionsCollection";
    // Hands out the list ("ACTION_LIST_AVAILABLE"), fetching it when none is held.
    virtual void requestPetActions() = 0;
    virtual void updatePetActions() = 0;
};

}  // namespace services::modelService::interfaces
