/*
 * Reuses collection items by taking them from the end of a vector and making a new one when it is
 * empty.
 */
#include "services/modelService/pool/SimplePool.hpp"

#include <algorithm>

namespace services::modelService::pool {

abstract::CollectionItemPtr SimplePool::getNewItemInstance() {
    if (!itemsPool.empty()) {
        auto item = std::move(itemsPool.back());
        itemsPool.pop_back();
        return item;
    }
    return _ITEM_CLASS ? _ITEM_CLASS() : nullptr;
}

void SimplePool::returnInstanceToPool(const abstract::CollectionItemPtr& item) {
    // The search keeps an instance from being stored twice and then handed to two users; it is
    // linear in the pool's size.
    if (!item || isFound(item) || !item->returnsToPool()) return;
    // Cleared before storing, so the next user does not receive the old contents.
    item->getItemsAndClear();
    itemsPool.push_back(item);
}

void SimplePool::returnInstancesToPool(const std::vector<abstract::CollectionItemPtr>& items) {
    for (const auto& item : items) returnInstanceToPool(item);
}

bool SimplePool::isFound(const abstract::CollectionItemPtr& item) const {
    return std::find(itemsPool.begin(), itemsPool.end(), item) != itemsPool.end();
}

}  // namespace services::modelService::pool
