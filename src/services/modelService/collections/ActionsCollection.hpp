#pragma once
#include <memory>
#include <string>

#include "services/modelService/interfaces/IActionsCollection.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::collections {

// The member's pet actions, fetched once per log-in.
class ActionsCollection : public virtual interfaces::IActionsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::ActionsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void requestPetActions() override;
    void updatePetActions() override;
    // The first action whose name is the text, or null.
    std::shared_ptr<records::IPAction> getActionByAnimation(const std::string& actionName) const;
    void clear() { actionList_ = nullptr; }

private:
    std::shared_ptr<records::IPActionList> actionList_;
};

}  // namespace services::modelService::collections
