#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "services/modelService/abstract/ICollectionItem.hpp"
#include "services/modelService/pool/SimplePool.hpp"

namespace services::modelService::abstract {

// The base of the model collections: the items in arrival order (item_a) and
// by id (item_o), with paging and a pool of released instances. Every listed
// item is filed under its id and every filed item is listed; subclasses that
// write the two directly keep that themselves.
class AbstractCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.abstract::AbstractCollection";
    using Item = CollectionItemPtr;
    using Items = std::vector<Item>;

    AbstractCollection() = default;
    AbstractCollection(const AbstractCollection&) = delete;
    AbstractCollection& operator=(const AbstractCollection&) = delete;
    virtual ~AbstractCollection() = default;

    Items item_a;
    std::unordered_map<int32_t, Item> item_o;
    pool::SimplePool simplePool;

    // For each id in order the item filed under it; absent ids are skipped.
    Items getItemsByIdsUntyped(const std::vector<int32_t>& ids) const;
    // The stretch [startIndex, startIndex + length) of the list, by the
    // rules of list slicing (negative positions count from the end).
    virtual Items getItemsUntyped(int32_t startIndex = 0, int32_t length = 10) const;
    Items toArray() const { return item_a; }
    int32_t collectionSize() const { return static_cast<int32_t>(item_a.size()); }
    bool contains(int32_t id) const { return item_o.count(id) != 0; }
    bool collectionIsEmpty() const { return item_a.empty(); }
    // With ifPoolDisposedItems, every listed item goes to the pool first.
    virtual void clear(bool ifPoolDisposedItems = false);
    void setITEM_CLASS(pool::SimplePool::ItemClass itemClass) { simplePool.setITEM_CLASS(std::move(itemClass)); }

    // The slice bounds of getItems for a list of `size` items.
    static std::pair<size_t, size_t> sliceBounds(int32_t startIndex, int32_t length, size_t size);

protected:
    Item getNotTypedItemAt(int32_t position) const;
    Item getNotTypedItemByIndex(int32_t id) const;
    // Appends and files under the item's id (a later item of the same id
    // replaces the earlier one in the map; both stay listed).
    virtual void addItem(const Item& item);
    Item removeItemAt(int32_t position);
    virtual Item removeItemById(int32_t id);
    void moveItemInBeginning(const Item& item);
    bool clearCachedItemsExceptId(int32_t id);
    Item getNewItemInstance() { return simplePool.getNewItemInstance(); }
    void returnInstanceToPool(const Item& item) { simplePool.returnInstanceToPool(item); }
};

}  // namespace services::modelService::abstract
