#pragma once
#include <memory>
#include <string>

#include "services/modelService/interfaces/IActionsCollection.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::collections {

// The member's pet actions, fetched once per log-in ("PetService.getActions")
// and handed out through "ACTION_LIST_AVAILABLE" / "ACTION_LIST_UPDATED".
// A fault keeps the list as it was; every update asks the server again.
class ActionsCollection : public virtual interfaces::IActionsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::ActionsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void requestPetActions() override;
    void updatePetActions() override;
    // The first action whose name is the text, or null.
    std::shared_ptr<records::IPAction> getActionByAnimation(const std::string& actionName) const;
    void clear() { actionList_ = nullptr; }
    const std::shared_ptr<records::IPActionList>& actionList() const { return actionList_; }

    ActionsCollection();
    ~ActionsCollection() override;

private:
    void raise(const char* identifier);

    std::shared_ptr<records::IPActionList> actionList_;
    // Answers that come after the collection is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::modelService::collections
