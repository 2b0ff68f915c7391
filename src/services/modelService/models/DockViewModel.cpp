#include "services/modelService/models/DockViewModel.hpp"

namespace services::modelService::models {

using interfaces::IDockItemModelPtr;

void DockViewModel::setData(const std::shared_ptr<records::IPView>& view, bool sortByNameRequired) {
    ViewModel::setData(view, sortByNameRequired);
    populated_ = true;
}
void DockViewModel::updateOnAMFEvent(const platform::base::Value&) {}
void DockViewModel::handlePViewLauncherEvent(const platform::base::Value&) {}
std::vector<IDockItemModelPtr> DockViewModel::filterByType(int32_t) const { return {}; }
int32_t DockViewModel::filteredItemCount(const std::vector<int32_t>&) const { return 0; }
std::vector<IDockItemModelPtr> DockViewModel::filterByTypes(const std::vector<int32_t>&) const { return {}; }
IDockItemModelPtr DockViewModel::getDockItemModelByClassId(int32_t descriptorId) const {
    auto it = containedItems_.find(descriptorId);
    return it == containedItems_.end() ? nullptr : it->second;
}
void DockViewModel::addItemPendingStatus(int32_t) {}
void DockViewModel::removeItemPendingStatus(int32_t) {}
void DockViewModel::removeItemsPendingStatus(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) removeItemPendingStatus(id);
}
int32_t DockViewModel::totalItemCount() const { return 0; }
std::vector<IDockItemModelPtr> DockViewModel::getAllSortedItems(bool) const { return {}; }
void DockViewModel::updateFromBridge(const std::string&, const std::vector<int32_t>&, bool) {}
std::vector<IDockItemModelPtr> DockViewModel::getNewItemsForSession() const { return {}; }
void DockViewModel::setItemsThisSessionFromBridge(const platform::base::Value&) {}
void DockViewModel::resetHaveAllItems() {
    haveAllItems_ = false;
    currentPageToRequestCount_ = 0;
}
std::vector<IDockItemModelPtr> DockViewModel::getSliceSortedItems() const {
    return std::vector<IDockItemModelPtr>(sortedItems_.begin(), sortedItems_.end());
}
void DockViewModel::removeAllItemsPendingStatus() {}
platform::base::Value DockViewModel::getNewItemsForSessionGenericObjects() const { return platform::base::Value::array(); }
void DockViewModel::clear() {
    ViewModel::clear();
    containedItems_.clear();
    sortedItems_.clear();
    currentPageToRequestCount_ = 0;
    haveAllItems_ = false;
}

}  // namespace services::modelService::models
