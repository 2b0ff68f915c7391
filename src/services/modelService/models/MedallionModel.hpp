#pragma once
#include <memory>

#include "services/modelService/interfaces/IItemModels.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"

namespace services::modelService::models {

// A server medallion record joined with its catalogue descriptor.
class MedallionModel : public virtual interfaces::IMedallionModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::MedallionModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    MedallionModel(std::shared_ptr<records::IPMedallion> medallion,
                   std::shared_ptr<records::IPMedallionDescriptor> descriptor)
        : medallion_(std::move(medallion)), descriptor_(std::move(descriptor)) {}
    std::shared_ptr<records::IPMedallion> medallion() const override { return medallion_; }
    std::shared_ptr<records::IPMedallionDescriptor> medallionDescriptor() const override { return descriptor_; }
    // 0 without a descriptor.
    int32_t descriptorId() const override { return descriptor_ ? descriptor_->getDescriptorId() : 0; }
    // The count of the medallion's own inventory item; 0 without one.
    int32_t quantity() const override {
        auto item = inventoryItem();
        return item ? item->getQuantity() : 0;
    }
    // Tied to no pet: no descriptor, or one without a pet descriptor.
    bool isWildMedallion() const override { return !descriptor_ || !descriptor_->getAssociatedPetDescriptor(); }
    // Without a medallion or an inventory item nothing happens.
    void setQuantity(int32_t value) override {
        if (auto item = inventoryItem()) item->setQuantity(value);
    }

private:
    std::shared_ptr<records::IPInventoryItem> inventoryItem() const {
        if (!medallion_) return nullptr;
        return medallion_->getInventoryItem();
    }

    std::shared_ptr<records::IPMedallion> medallion_;
    std::shared_ptr<records::IPMedallionDescriptor> descriptor_;
};

}  // namespace services::modelService::models
