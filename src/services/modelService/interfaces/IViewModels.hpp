#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"
#include "services/modelService/interfaces/IItemModels.hpp"
#include "services/modelService/interfaces/IModelWithId.hpp"

namespace services::modelService::interfaces {

// One server view, by its descriptor id.
class IViewModel : public virtual IModelWithId {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IViewModel";
    virtual IEditableViewModelPtr getEditableViewModel() const = 0;
};

// The inventory dock (views 15 and 4170): entries by descriptor id, sorted by
// name, with pending drops and the items new this session.
class IDockViewModel : public virtual IViewModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IDockViewModel";
    virtual std::vector<IDockItemModelPtr> filterByType(int32_t typeId) const = 0;
    virtual int32_t filteredItemCount(const std::vector<int32_t>& typeIds) const = 0;
    virtual std::vector<IDockItemModelPtr> filterByTypes(const std::vector<int32_t>& typeIds) const = 0;
    virtual IDockItemModelPtr getDockItemModelByClassId(int32_t descriptorId) const = 0;
    virtual void addItemPendingStatus(int32_t descriptorId) = 0;
    virtual void removeItemPendingStatus(int32_t descriptorId) = 0;
    virtual int32_t itemTypeCount() const = 0;
    virtual std::vector<IDockItemModelPtr> getAllSortedItems(bool includeItemsWithOnlyPendingQuantities = false) const = 0;
    virtual bool populated() const = 0;
    virtual void updateFromBridge(const std::string& action, const std::vector<int32_t>& descriptorIds,
                                  bool isPending = false) = 0;
    // One element per id of the new-item list; null where the dock holds none.
    virtual std::vector<IDockItemModelPtr> getNewItemsForSession() const = 0;
    // The new-item list itself, newest first.
    virtual const std::vector<int32_t>& itemsThisSessionDescriptorIds() const = 0;
    // A list of {descriptorId, quantity} objects.
    virtual void setItemsThisSessionFromBridge(const platform::base::Value& items) = 0;
    virtual int32_t currentPageToRequestCount() const = 0;
    virtual bool haveAllItems() const = 0;
    virtual void resetHaveAllItems() = 0;
    virtual std::vector<IDockItemModelPtr> getSliceSortedItems() const = 0;
    virtual void removeAllItemsPendingStatus() = 0;
    virtual void clear() = 0;
};

// The server views (an interface without members).
class IViewsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IViewsCollection";
};

using IViewModelPtr = std::shared_ptr<IViewModel>;
using IDockViewModelPtr = std::shared_ptr<IDockViewModel>;

}  // namespace services::modelService::interfaces
