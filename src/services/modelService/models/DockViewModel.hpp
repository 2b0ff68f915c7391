#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/modelService/interfaces/IViewModels.hpp"
#include "services/modelService/models/DockItemModel.hpp"
#include "services/modelService/models/ViewModel.hpp"

namespace services::modelService::models {

// The inventory dock of view 15 or 4170: entries by descriptor id, sorted by
// name, with pending drops, the new-item list and medallion paging.
class DockViewModel : public ViewModel, public virtual interfaces::IDockViewModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::DockViewModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void setData(const std::shared_ptr<records::IPView>& view, bool sortByNameRequired = true) override;
    void updateOnAMFEvent(const platform::base::Value& event) override;
    void handlePViewLauncherEvent(const platform::base::Value& event);

    std::vector<interfaces::IDockItemModelPtr> filterByType(int32_t typeId) const override;
    int32_t filteredItemCount(const std::vector<int32_t>& typeIds) const override;
    std::vector<interfaces::IDockItemModelPtr> filterByTypes(const std::vector<int32_t>& typeIds) const override;
    interfaces::IDockItemModelPtr getDockItemModelByClassId(int32_t descriptorId) const override;
    void addItemPendingStatus(int32_t descriptorId) override;
    void removeItemPendingStatus(int32_t descriptorId) override;
    void removeItemsPendingStatus(const std::vector<int32_t>& descriptorIds);
    int32_t itemTypeCount() const override { return static_cast<int32_t>(sortedItems_.size()); }
    int32_t size() const { return itemTypeCount(); }
    int32_t totalItemCount() const;
    std::vector<interfaces::IDockItemModelPtr> getAllSortedItems(
        bool includeItemsWithOnlyPendingQuantities = false) const override;
    bool populated() const override { return populated_; }
    void updateFromBridge(const std::string& action, const std::vector<int32_t>& descriptorIds,
                          bool isPending = false) override;
    std::vector<interfaces::IDockItemModelPtr> getNewItemsForSession() const override;
    const std::vector<int32_t>& itemsThisSessionDescriptorIds() const override { return itemsThisSession_; }
    void setItemsThisSessionFromBridge(const platform::base::Value& items) override;
    int32_t currentPageToRequestCount() const override { return currentPageToRequestCount_; }
    void incrementPageToRequestCount() { ++currentPageToRequestCount_; }
    bool haveAllItems() const override { return haveAllItems_; }
    void setHaveAllItems(bool value) { haveAllItems_ = value; }
    void resetHaveAllItems() override;
    std::vector<interfaces::IDockItemModelPtr> getSliceSortedItems() const override;
    void removeAllItemsPendingStatus() override;
    // {descriptorId, quantity} per id of the new-item list (null where none).
    platform::base::Value getNewItemsForSessionGenericObjects() const;
    void clear() override;

    // A name's sort key: its UTF-16 code units (upper case before lower case;
    // a name outside the Basic Multilingual Plane sorts by its surrogates).
    static std::u16string sortKey(const std::string& utf8);
    // Whether a comes before b in that order, read straight from the UTF-8
    // texts (no copy in UTF-16).
    static bool nameLess(const std::string& a, const std::string& b);
    // The entry of the id, or a new one (only for an id the catalogue knows,
    // with the check on); an existing entry's quantity is not touched.
    DockItemModelPtr addDockItemModelForDescriptorId(int32_t descriptorId, int32_t quantity,
                                                     bool checkForStaticModel = true);

private:
    DockItemModelPtr entryFor(int32_t descriptorId) const;
    DockItemModelPtr addDockItemModel(const std::shared_ptr<records::IPContainerEntry>& containerEntry);
    void setItem(const std::shared_ptr<records::IPContainerEntry>& containerEntry);
    void sortItems();
    // +1 or -1 for each server record (PItem, PMedallion) or, without
    // records, each descriptor id; raises ITEM_ADDED or ITEM_REMOVED.
    void adjustQuantity(int32_t change, const platform::base::Value& records,
                        const std::vector<int32_t>* descriptorIds = nullptr, bool isPending = false);
    DockItemModelPtr addItem(int32_t descriptorId, int32_t change, bool isPending,
                             const std::shared_ptr<records::IPInventoryItem>& medallionInventory);
    DockItemModelPtr removeItem(int32_t descriptorId, int32_t change,
                                const std::shared_ptr<records::IPInventoryItem>& medallionInventory);
    void addToSessionItems(int32_t descriptorId);
    void removeSessionItem(int32_t descriptorId);
    void raise(const char* identifier, std::optional<std::vector<DockItemModelPtr>> entries = std::nullopt,
               const platform::base::Value& records = nullptr);

    std::unordered_map<int32_t, DockItemModelPtr> containedItems_;
    std::vector<DockItemModelPtr> sortedItems_;
    std::vector<int32_t> itemsThisSession_;
    int32_t currentPageToRequestCount_ = 0;
    bool haveAllItems_ = false;
    bool populated_ = false;
};

using DockViewModelPtr = std::shared_ptr<DockViewModel>;

}  // namespace services::modelService::models
