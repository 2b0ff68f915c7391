/*
 * Collects a view's own values and its items until toAMFObject builds the record from them. The
 * setters do no checking and do not touch the children: locking the view, for one, does not stop
 * addItem from appending.
 */
#pragma once
#include <vector>

#include "services/modelService/interfaces/IItemModels.hpp"
#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

// Builds a PView entry whose contents are its child items' entries.
class EditableViewModel : public EditableModel, public virtual interfaces::IEditableViewModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditableViewModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    int32_t id() const override { return id_; }
    void setId(int32_t value) override { id_ = value; }
    int32_t descriptorId() const override { return descriptorId_; }
    void setDescriptorId(int32_t value) override { descriptorId_ = value; }
    bool locked() const override { return locked_; }
    void setLocked(bool value) override { locked_ = value; }
    interfaces::IEditableItemModelPtr addItem(interfaces::IItemModelPtr baseModel = nullptr) override;

private:
    // These start values go into the record when no setter has run.
    int32_t id_ = 0;
    int32_t descriptorId_ = 0;
    bool locked_ = false;
    // Typed to items, unlike a room's list, because addItem is the one way in; insertion order is
    // kept.
    std::vector<interfaces::IEditableItemModelPtr> children_;
};

}  // namespace services::modelService::models::editable
