/*
 * Keeps two counts for one dock entry, the total held and the part of it pending, and derives the
 * free quantity from their difference. Container records set the total outright, while adjustments
 * move it by a step or replace it with a medallion's count. Attaching a medallion also changes the
 * type that the entry reports.
 */
#include "services/modelService/models/DockItemModel.hpp"

#include <algorithm>

#include "base/Report.hpp"
#include "services/modelService/ModelServiceConstants.hpp"

namespace services::modelService::models {

// Only entries of inventory items reach a dock entry; another kind keeps
// what the entry held.
void DockItemModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    ItemModel::setDataFromContainer(entry);
    auto item = entry ? platform::base::objectPointerCast<records::IPInventoryItem>(entry->getEntry()) : nullptr;
    if (!item) return;
    staticId_ = item->getDescriptorId();
    totalAmount_ = item->getQuantity();
}

// An override of 0 means none, and the item's own type answers.
int32_t DockItemModel::typeId() const { return typeOverride_ > 0 ? typeOverride_ : ItemModel::typeId(); }

bool DockItemModel::isValid() const { return staticModel() != nullptr; }

// Without a medallion the change is added: 3 and -1 give 2. With one attached, a count other than
// -1 replaces the sum, so 3, change 1 and count 5 end at 5.
void DockItemModel::adjustQuantity(int32_t quantityChange, int32_t medallionNewQuantity) {
    totalAmount_ += quantityChange;
    if (medallion_ && medallionNewQuantity != -1) {
        medallion_->setQuantity(medallionNewQuantity);
        totalAmount_ = medallionNewQuantity;
    }
}

// The cap at the total keeps a further drop from taking more than is held: total 2 and pending 2
// stay as they are.
void DockItemModel::addPendingStatus() { pendingItemAmount_ = std::min(totalAmount_, pendingItemAmount_ + 1); }

void DockItemModel::removePendingStatus() { pendingItemAmount_ = std::max(0, pendingItemAmount_ - 1); }

DockItemModel* DockItemModel::removeItemModel() {
    if (totalAmount_ > 0)
        --totalAmount_;
    else
        base::Report::ERROR(this, base::Report::SEV_4_ERROR(),
                            "Attempted to remove item when none are left (quantity is zero)");
    pendingItemAmount_ = 0;
    return this;
}

void DockItemModel::setMedallion(std::shared_ptr<records::IPMedallion> medallion,
                                 std::shared_ptr<records::IPMedallionDescriptor> descriptor) {
    // The first medallion stays for good; later calls change nothing.
    if (medallion_) return;
    medallion_ = std::make_shared<MedallionModel>(std::move(medallion), std::move(descriptor));
    typeOverride_ = ModelServiceConstants::TYPE_MEDALLION;
}

void DockItemModel::setStaticId(int32_t value) {
    ItemModel::setStaticId(value);
    categoryId_ = ModelServiceConstants::categoryOfTypeId(typeId());
}

platform::base::Value DockItemModel::toGeneric() const {
    return platform::base::Value::object({{"descriptorId", staticId_}, {"quantity", totalAmount_}});
}

// Answers a one-element array holding the static model, whatever the total was.
platform::base::Array DockItemModel::getItemsAndClear() {
    pendingItemAmount_ = 0;
    totalAmount_ = 0;
    return {platform::base::Value(staticModel_)};
}

}  // namespace services::modelService::models
