#include "services/modelService/models/DockItemModel.hpp"

namespace services::modelService::models {

void DockItemModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    ItemModel::setDataFromContainer(entry);
}
int32_t DockItemModel::typeId() const { return typeOverride_ > 0 ? typeOverride_ : ItemModel::typeId(); }
bool DockItemModel::isValid() const { return staticModel() != nullptr; }
void DockItemModel::adjustQuantity(int32_t quantityChange, int32_t) { totalAmount_ += quantityChange; }
void DockItemModel::addPendingStatus() {}
void DockItemModel::removePendingStatus() {}
DockItemModel* DockItemModel::removeItemModel() { return this; }
void DockItemModel::setMedallion(std::shared_ptr<records::IPMedallion> medallion,
                                 std::shared_ptr<records::IPMedallionDescriptor> descriptor) {
    if (medallion_) return;
    medallion_ = std::make_shared<MedallionModel>(std::move(medallion), std::move(descriptor));
    typeOverride_ = 33;
}
void DockItemModel::setStaticId(int32_t value) { ItemModel::setStaticId(value); }
platform::base::Value DockItemModel::toGeneric() const {
    return platform::base::Value::object({{"descriptorId", staticId_}, {"quantity", totalAmount_}});
}
platform::base::Array DockItemModel::getItemsAndClear() {
    pendingItemAmount_ = 0;
    totalAmount_ = 0;
    return {platform::base::Value(staticModel_)};
}

}  // namespace services::modelService::models
