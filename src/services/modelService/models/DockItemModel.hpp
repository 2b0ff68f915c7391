/*
 * Declares the dock's form of an item, which adds counts, a category and an optional medallion to
 * the base item. The total includes pending drops, so a drop lowers quantity() at once while the
 * total waits for the actual removal. The dock view drives these methods and raises the events; an
 * entry itself announces nothing.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "services/modelService/models/ItemModel.hpp"
#include "services/modelService/models/MedallionModel.hpp"

namespace services::modelService::models {

// A dock entry: an item with the member's total, the pending drops and, in
// the medallion dock, its medallion.
class DockItemModel : public ItemModel, public virtual interfaces::IDockItemModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::DockItemModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) override;
    // Total less pending.
    int32_t quantity() const override { return totalAmount_ - pendingItemAmount_; }
    interfaces::IMedallionModelPtr medallionModel() const override { return medallion_; }
    int32_t totalAmount() const { return totalAmount_; }
    int32_t pendingItemAmount() const { return pendingItemAmount_; }
    int32_t categoryId() const { return categoryId_; }
    int32_t descriptorId() const { return staticId_; }
    int32_t typeId() const override;
    bool isValid() const;
    // A medallionNewQuantity of -1 means that no medallion count came with the change.
    void adjustQuantity(int32_t quantityChange, int32_t medallionNewQuantity = -1);
    void addPendingStatus();
    void removePendingStatus();
    DockItemModel* removeItemModel();
    void setMedallion(std::shared_ptr<records::IPMedallion> medallion,
                      std::shared_ptr<records::IPMedallionDescriptor> descriptor);
    void setStaticId(int32_t value) override;
    // {descriptorId, quantity: the total}.
    platform::base::Value toGeneric() const;
    platform::base::Array getItemsAndClear() override;

private:
    // Counts pending drops too: total 5 with 2 pending gives a quantity() of 3.
    int32_t totalAmount_ = 0;
    int32_t pendingItemAmount_ = 0;
    // Stays 0 until setStaticId() works it out from the type.
    int32_t categoryId_ = 0;
    // Above 0 it wins over the item's own type; setMedallion() sets it.
    int32_t typeOverride_ = 0;
    // Null until setMedallion() first runs, then kept for the entry's life.
    std::shared_ptr<MedallionModel> medallion_;
};

using DockItemModelPtr = std::shared_ptr<DockItemModel>;

}  // namespace services::modelService::models
