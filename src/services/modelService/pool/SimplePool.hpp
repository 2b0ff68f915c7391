#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "services/modelService/abstract/ICollectionItem.hpp"

namespace services::modelService::pool {

// Released instances of one class, kept for reuse; the last released is
// handed out first.
class SimplePool {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.pool::SimplePool";
    // Makes a new instance of the item class.
    using ItemClass = std::function<abstract::CollectionItemPtr()>;

    void setITEM_CLASS(ItemClass itemClass) { _ITEM_CLASS = std::move(itemClass); }
    // The instance released last, else a new one of the item class, else null.
    abstract::CollectionItemPtr getNewItemInstance();
    // Ignores null, an instance already in the pool and items that are never
    // taken back; resets the item (getItemsAndClear) and keeps it.
    void returnInstanceToPool(const abstract::CollectionItemPtr& item);
    void returnInstancesToPool(const std::vector<abstract::CollectionItemPtr>& items);
    bool isFound(const abstract::CollectionItemPtr& item) const;
    size_t size() const { return itemsPool.size(); }

private:
    ItemClass _ITEM_CLASS;
    std::vector<abstract::CollectionItemPtr> itemsPool;
};

}  // namespace services::modelService::pool
