#pragma once
#include "services/modelService/interfaces/IItemModels.hpp"
#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

// Builds a PItem entry with the instance id and the static id.
class EditableItemModel : public EditableModel, public virtual interfaces::IEditableItemModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditableItemModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    explicit EditableItemModel(const interfaces::IItemModelPtr& baseModel = nullptr)
        : staticId_(baseModel ? baseModel->staticId() : 0) {}
    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    int32_t instanceId() const override { return instanceId_; }
    void setInstanceId(int32_t value) override { instanceId_ = value; }
    int32_t staticId() const override { return staticId_; }
    void setStaticId(int32_t value) override { staticId_ = value; }

private:
    int32_t instanceId_ = 0;
    int32_t staticId_ = 0;
};

}  // namespace services::modelService::models::editable
