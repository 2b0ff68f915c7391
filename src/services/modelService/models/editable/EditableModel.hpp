#pragma once
#include <memory>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"

namespace services::modelService::models::editable {

// The base of the editable models: the placement list, shared (not copied)
// by every container entry it builds.
class EditableModel : public virtual interfaces::IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditableModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    std::shared_ptr<records::IPIsoPosition> addIsoPosition(std::shared_ptr<records::IPIsoPosition> position = nullptr) override;
    std::shared_ptr<records::IP2dPosition> add2dPosition(std::shared_ptr<records::IP2dPosition> position = nullptr) override;
    const std::shared_ptr<platform::base::Array>& properties() const { return properties_; }

protected:
    std::shared_ptr<platform::base::Array> properties_ = std::make_shared<platform::base::Array>();
};

}  // namespace services::modelService::models::editable
