/*
 * Keeps model items in two structures at once, a list for order and paging and a map for lookup by
 * id. Adding and removing update both, and a change to one alone would let lookups and pages
 * disagree. Items are shared pointers, so a removed item lives on for as long as a caller holds
 * it.
 */
#include "services/modelService/abstract/AbstractCollection.hpp"

#include <algorithm>

#include "base/Report.hpp"

namespace services::modelService::abstract {

AbstractCollection::Items AbstractCollection::getItemsByIdsUntyped(const std::vector<int32_t>& ids) const {
    Items out;
    out.reserve(ids.size());
    for (int32_t id : ids)
        if (auto it = item_o.find(id); it != item_o.end()) out.push_back(it->second);
    return out;
}

// Each bound is wrapped and clamped on its own. With 10 items, start -3 and length 2 give 7 and
// -1, which becomes 9, so items 7 and 8 are returned.
std::pair<size_t, size_t> AbstractCollection::sliceBounds(int32_t startIndex, int32_t length, size_t size) {
    auto clamp = [size](int64_t p) -> size_t {
        if (p < 0) p += static_cast<int64_t>(size);
        if (p < 0) p = 0;
        if (p > static_cast<int64_t>(size)) p = static_cast<int64_t>(size);
        return static_cast<size_t>(p);
    };
    size_t begin = clamp(startIndex);
    // Added in 64 bits so that a large start plus a large length cannot overflow.
    size_t end = clamp(static_cast<int64_t>(startIndex) + static_cast<int64_t>(length));
    if (begin >= end) return {0, 0};
    return {begin, end};
}

AbstractCollection::Items AbstractCollection::getItemsUntyped(int32_t startIndex, int32_t length) const {
    auto [begin, end] = sliceBounds(startIndex, length, item_a.size());
    return Items(item_a.begin() + static_cast<std::ptrdiff_t>(begin), item_a.begin() + static_cast<std::ptrdiff_t>(end));
}

void AbstractCollection::clear(bool ifPoolDisposedItems) {
    // Has to come before the list is emptied, or the pool would receive nothing.
    if (ifPoolDisposedItems) simplePool.returnInstancesToPool(item_a);
    item_a = Items();
    item_o = {};
}

AbstractCollection::Item AbstractCollection::getNotTypedItemAt(int32_t position) const {
    if (position < 0 || position >= collectionSize()) return nullptr;
    return item_a[static_cast<size_t>(position)];
}

AbstractCollection::Item AbstractCollection::getNotTypedItemByIndex(int32_t id) const {
    auto it = item_o.find(id);
    return it == item_o.end() ? nullptr : it->second;
}

void AbstractCollection::addItem(const Item& item) {
    // Keeps null out of the list, which lets removeItemAt call id() without a test.
    if (!item) return;
    item_a.push_back(item);
    item_o[item->id()] = item;
}

AbstractCollection::Item AbstractCollection::removeItemAt(int32_t position) {
    if (position < 0 || position >= collectionSize()) return nullptr;
    Item item = item_a[static_cast<size_t>(position)];
    item_a.erase(item_a.begin() + position);
    // Compares the object as well as the id: if two listed items share id 7, removing the earlier
    // one leaves the later one filed.
    if (auto it = item_o.find(item->id()); it != item_o.end() && it->second == item) item_o.erase(it);
    return item;
}

AbstractCollection::Item AbstractCollection::removeItemById(int32_t id) {
    auto it = item_o.find(id);
    if (it == item_o.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator.
    Item item = it->second;
    item_o.erase(it);
    auto listed = std::find(item_a.begin(), item_a.end(), item);
    if (listed != item_a.end()) item_a.erase(listed);
    else base::Report::TRACE_INFO("AbstractCollection", "(removeItemById) item", id, "was not in the list");
    return item;
}

void AbstractCollection::moveItemInBeginning(const Item& item) {
    auto it = std::find(item_a.begin(), item_a.end(), item);
    if (it == item_a.end() || it == item_a.begin()) return;
    // Moves one item and keeps the order of the rest: A B C D with C chosen becomes C A B D.
    std::rotate(item_a.begin(), it, it + 1);
}

bool AbstractCollection::clearCachedItemsExceptId(int32_t id) {
    auto it = std::find_if(item_a.begin(), item_a.end(), [id](const Item& i) { return i && i->id() == id; });
    if (it == item_a.end()) return false;
    // Holds the item while the list containing it is replaced.
    Item keep = *it;
    item_a = Items{keep};
    item_o = {};
    item_o[id] = keep;
    return true;
}

}  // namespace services::modelService::abstract
