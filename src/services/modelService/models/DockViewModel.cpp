/*
 * Maintains the dock's entries in two containers that share the same objects: a map by descriptor
 * id for lookup and a list for display order. Server views fill them through setData(), and later
 * changes arrive as server events or bridge calls that both end in adjustQuantity(). That method
 * picks addItem() or removeItem() by the sign of the change, restores the name order where needed
 * and raises one event for the batch. Pending drops and the list of new items depend on each
 * other, so the pending methods update both before raising their own event.
 */
#include "services/modelService/models/DockViewModel.hpp"

#include <algorithm>
#include <unordered_set>

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/events/DockModelEvent.hpp"
#include "services/modelService/events/DockModelIngredientsEvent.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"

namespace services::modelService::models {

using events::DockModelEvent;
using interfaces::IDockItemModelPtr;
using platform::base::Value;
using transportHTTPService::memberOf;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {

staticDataService::interfaces::IStaticDataService* catalogue() { return ServiceUtilityAccessor::STATICDATA_SERVICE; }

// False as well when there is no catalogue service, so checked additions are refused until it
// exists.
bool catalogueKnows(int32_t descriptorId) {
    auto* c = catalogue();
    return c && c->requestItem(descriptorId) != nullptr;
}

// Null when the service, its medallion list or the id is missing; the medallion is then attached
// without a descriptor.
std::shared_ptr<records::IPMedallionDescriptor> medallionDescriptor(int32_t descriptorId) {
    auto* c = catalogue();
    auto* medallions = c ? c->getMedallionsDescription() : nullptr;
    return medallions ? medallions->getItemById(descriptorId) : nullptr;
}

// Drops ids of 0 and below, sorts and removes duplicates: 5, 0, 5, 2 becomes 2, 5. A list with
// nothing positive gives an empty set, which matches no entry.
std::vector<int32_t> positiveTypeIds(const std::vector<int32_t>& typeIds) {
    std::vector<int32_t> set;
    for (int32_t t : typeIds)
        if (t > 0) set.push_back(t);
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

// The binary search needs the sorted order that positiveTypeIds() produces.
bool inSet(const std::vector<int32_t>& set, int32_t typeId) { return std::binary_search(set.begin(), set.end(), typeId); }

std::string idList(const std::vector<int32_t>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out;
}

}  // namespace

// nameLess() gives the order of these keys without building them.
std::u16string DockViewModel::sortKey(const std::string& utf8) { return platform::base::text::toUtf16(utf8); }

bool DockViewModel::nameLess(const std::string& a, const std::string& b) {
    // UTF-8 byte order is code point order, and that is UTF-16 order except
    // where a code point above U+FFFF (lead byte F0 to F4, surrogates in
    // UTF-16) meets one of U+E000 to U+FFFF (lead byte EE or EF): there the
    // surrogates come first.
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    // One name is the start of the other, so the shorter goes first; equal names give false, as a
    // strict ordering requires.
    if (i == n) return a.size() < b.size();
    size_t start = i;  // the code point holding the first difference starts alike in both
    while (start > 0 && (static_cast<unsigned char>(a[start]) & 0xC0) == 0x80) --start;
    // Unsigned values are needed because plain char may be signed, which would put non-ASCII
    // letters before ASCII ones.
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Only differing lead bytes can bring the special case about; when the difference lies further
    // in, both code points share a lead byte and plain byte order holds. For U+1F600 (F0 9F 98 80)
    // against U+FF01 (EF BC 81) the bytes alone would put U+FF01 first, but the surrogate D83D is
    // below FF01, so the answer is true.
    if (start == i) {
        const bool xAbove = x >= 0xF0, yAbove = y >= 0xF0;
        if (xAbove && (y == 0xEE || y == 0xEF)) return true;
        if (yAbove && (x == 0xEE || x == 0xEF)) return false;
    }
    return x < y;
}

// Names are fetched once per entry rather than at each comparison. Entries with equal names keep
// their present order, since both the sort and the merge are stable.
void DockViewModel::sortItems() {
    std::vector<std::pair<std::string, DockItemModelPtr>> named;
    named.reserve(sortedItems_.size());
    // Moving the entries out leaves null pointers in sortedItems_ until the last loop puts them
    // back, so nothing may read the list in between.
    for (auto& entry : sortedItems_) named.emplace_back(entry->name(), std::move(entry));
    auto less = [](const auto& p, const auto& q) { return nameLess(p.first, q.first); };
    // Entries are appended to a sorted list: sort what follows its sorted
    // start and merge the two (one pass for a single addition).
    auto sortedEnd = std::is_sorted_until(named.begin(), named.end(), less);
    // With B, D, F, A the sorted start ends before A; the tail is just A, and the merge gives A,
    // B, D, F.
    std::stable_sort(sortedEnd, named.end(), less);
    std::inplace_merge(named.begin(), sortedEnd, named.end(), less);
    for (size_t i = 0; i < named.size(); ++i) sortedItems_[i] = std::move(named[i].second);
}

// Sends a dock event through the model service, with this dock as its subject. Callers change
// their state first, so that listeners see the finished result.
void DockViewModel::raise(const char* identifier, std::optional<std::vector<DockItemModelPtr>> entries,
                          const Value& records) {
    auto* service = ModelService::getInstance();
    // Without a service the event is dropped, but the caller's change to the dock stands.
    if (!service) return;
    DockModelEvent::Entries affected;
    if (entries) affected = std::vector<IDockItemModelPtr>(entries->begin(), entries->end());
    service->proxyDispatchEvent(std::make_shared<DockModelEvent>(service->coreRef(), service->serviceName(), identifier,
                                                                 sharedAs<DockViewModel>(), std::move(affected), records));
}

DockItemModelPtr DockViewModel::entryFor(int32_t descriptorId) const {
    auto it = containedItems_.find(descriptorId);
    return it == containedItems_.end() ? nullptr : it->second;
}

IDockItemModelPtr DockViewModel::getDockItemModelByClassId(int32_t descriptorId) const { return entryFor(descriptorId); }

// Answers the entry already held for the descriptor id without touching its quantity, or makes one
// from the record. A new entry goes to the end of the list, so a caller that needs name order must
// sort afterwards.
DockItemModelPtr DockViewModel::addDockItemModel(const std::shared_ptr<records::IPContainerEntry>& containerEntry) {
    auto item = containerEntry ? platform::base::objectPointerCast<records::IPInventoryItem>(containerEntry->getEntry())
                               : nullptr;
    if (!item) return nullptr;
    if (auto held = entryFor(item->getDescriptorId())) return held;
    auto entry = std::make_shared<DockItemModel>();
    entry->setDataFromContainer(containerEntry);
    // Both containers must receive the entry: lookups use the map, while filters and counts walk
    // the list.
    containedItems_[entry->staticId()] = entry;
    sortedItems_.push_back(entry);
    return entry;
}

// Wraps the id and quantity in a fresh inventory record and container entry, so that the new entry
// is built the same way as one from the server. The quantity is ignored if the id is already held.
DockItemModelPtr DockViewModel::addDockItemModelForDescriptorId(int32_t descriptorId, int32_t quantity,
                                                                bool checkForStaticModel) {
    if (auto held = entryFor(descriptorId)) return held;
    if (checkForStaticModel && !catalogueKnows(descriptorId)) return nullptr;
    auto inventory = transport::AMFObjectFactory::newPInventoryItem();
    inventory->setDescriptorId(descriptorId);
    inventory->setQuantity(quantity);
    auto containerEntry = transport::AMFObjectFactory::newPContainerEntry();
    containerEntry->setEntry(platform::base::objectPointerCast<records::IPModel>(inventory));
    return addDockItemModel(containerEntry);
}

// Takes one record of a view into the dock. Inventory items are used as they come, while a
// medallion contributes the inventory item inside it; other kinds, and items the catalogue does
// not know, are skipped.
void DockViewModel::setItem(const std::shared_ptr<records::IPContainerEntry>& containerEntry) {
    if (!containerEntry) return;
    Value model(containerEntry->getEntry());
    std::shared_ptr<records::IPContainerEntry> used = containerEntry;
    auto medallion = model.asRefOf<records::IPMedallion>();
    std::shared_ptr<records::IPInventoryItem> inventory = model.asRefOf<records::IPInventoryItem>();
    if (!inventory && medallion) {
        inventory = medallion->getInventoryItem();
        if (!inventory) return;
        // The entry reads its id and total from an inventory item in a container entry, so the
        // medallion's inner item gets a wrapper of its own.
        used = transport::AMFObjectFactory::newPContainerEntry();
        used->setEntry(platform::base::objectPointerCast<records::IPModel>(inventory));
    }
    if (!inventory || !catalogueKnows(inventory->getDescriptorId())) return;
    auto entry = addDockItemModel(used);
    if (!entry) return;
    entry->setDataFromContainer(used);  // the record's quantity is the total; the pending amount stays
    if (medallion) entry->setMedallion(medallion, medallionDescriptor(entry->staticId()));
}

// A null view adds no entries, yet the dock still counts as populated and the event is raised, so
// listeners waiting for the dock are answered.
void DockViewModel::setData(const std::shared_ptr<records::IPView>& view, bool sortByNameRequired) {
    ViewModel::setData(view, sortByNameRequired);
    if (view) {
        Value contents(view->getContents());
        for (size_t i = 0; contents.isArray() && i < contents.size(); ++i)
            setItem(contents.at(i).asRefOf<records::IPContainerEntry>());
    }
    if (sortByNameRequired) sortItems();
    // Set before the event, so that a listener already finds the dock populated.
    populated_ = true;
    raise(DockModelEvent::ITEMS_AVAILABLE);
}

// Newest goes first and duplicates are refused: 7, 3 becomes 9, 7, 3 after adding 9, while adding
// 3 again moves nothing and raises no event.
void DockViewModel::addToSessionItems(int32_t descriptorId) {
    if (std::find(itemsThisSession_.begin(), itemsThisSession_.end(), descriptorId) != itemsThisSession_.end()) return;
    itemsThisSession_.insert(itemsThisSession_.begin(), descriptorId);
    raise(DockModelEvent::SESSION_ITEM_ADDED);
}

// An id leaves the list only when no free piece remains: with total 3 and one pending it stays,
// with total 1 and one pending it goes.
void DockViewModel::removeSessionItem(int32_t descriptorId) {
    auto it = std::find(itemsThisSession_.begin(), itemsThisSession_.end(), descriptorId);
    if (it == itemsThisSession_.end()) return;
    auto entry = entryFor(descriptorId);
    if (!entry || entry->quantity() <= 0) itemsThisSession_.erase(it);
}

// Raises the total of a held entry or makes a new one, then files it as pending or as new this
// session. Null means that no entry could be made; neither list is touched then.
DockItemModelPtr DockViewModel::addItem(int32_t descriptorId, int32_t change, bool isPending,
                                        const std::shared_ptr<records::IPInventoryItem>& medallionInventory) {
    // The -1 stands for no medallion count, as adjustQuantity() on the entry expects.
    int32_t medallionCount = medallionInventory ? medallionInventory->getQuantity() : -1;
    auto entry = entryFor(descriptorId);
    if (entry) {
        entry->adjustQuantity(change, medallionCount);
    } else {
        // A new entry starts at the larger figure: change 1 with a medallion count of 4 gives 4,
        // and without a medallion the -1 loses to the 1.
        entry = addDockItemModelForDescriptorId(descriptorId, std::max(change, medallionCount));
        if (!entry) return nullptr;
    }
    // A pending addition leaves the free quantity alone: total 2 becomes 3, pending 0 becomes 1,
    // and quantity() is still 2. It also raises its own event, ahead of the one for the batch.
    if (isPending) addItemPendingStatus(descriptorId);
    else addToSessionItems(descriptorId);
    return entry;
}

// Here change is zero or negative and is added to the total. The entry is answered even when it
// has just left the dock, because the event still has to carry it.
DockItemModelPtr DockViewModel::removeItem(int32_t descriptorId, int32_t change,
                                           const std::shared_ptr<records::IPInventoryItem>& medallionInventory) {
    auto entry = entryFor(descriptorId);
    if (!entry) return nullptr;
    entry->adjustQuantity(change, medallionInventory ? medallionInventory->getQuantity() : -1);
    // A change that comes with a medallion's inventory keeps the entry even at a total of 0, so
    // the medallion stays visible; filterByTypes() makes the same allowance.
    if (entry->totalAmount() <= 0 && !medallionInventory) {
        auto listed = std::find_if(sortedItems_.begin(), sortedItems_.end(),
                                   [&](const DockItemModelPtr& e) { return e->staticId() == entry->staticId(); });
        if (listed != sortedItems_.end()) sortedItems_.erase(listed);
        containedItems_.erase(descriptorId);
        removeSessionItem(descriptorId);
    }
    return entry;
}

// Applies the same change to each record or id and raises one event for those that took effect. An
// array of records takes precedence over descriptorIds. An id given twice is changed twice: total
// 2 with the id repeated and change 1 ends at 4, and the event lists the entry twice.
void DockViewModel::adjustQuantity(int32_t change, const Value& records, const std::vector<int32_t>* descriptorIds,
                                   bool isPending) {
    std::vector<DockItemModelPtr> changed;
    bool medallionTookPart = false;
    auto one = [&](int32_t descriptorId, const std::shared_ptr<records::IPMedallion>& medallion) {
        auto inventory = medallion ? medallion->getInventoryItem() : nullptr;
        DockItemModelPtr entry = change > 0 ? addItem(descriptorId, change, isPending, inventory)
                                            : removeItem(descriptorId, change, inventory);
        if (!entry) return;
        if (medallion) {
            medallionTookPart = true;
            // Attached only after addItem() has made or found the entry; an entry that has a
            // medallion keeps it.
            if (change > 0) entry->setMedallion(medallion, medallionDescriptor(descriptorId));
        }
        changed.push_back(entry);
    };
    if (records.isArray()) {
        for (size_t i = 0; i < records.size(); ++i) {
            Value r = records.at(i);
            if (auto item = r.asRefOf<records::IPItem>()) one(item->getDescriptorId(), nullptr);
            else if (auto medallion = r.asRefOf<records::IPMedallion>()) one(medallion->getDescriptorId(), medallion);
        }
    } else if (descriptorIds) {
        for (int32_t id : *descriptorIds) one(id, nullptr);
    }
    if (changed.empty()) return;
    // Additions may have put entries at the end, while removals leave the order intact. A batch in
    // which a medallion took part is not sorted, so its new entries stay at the end.
    if (change > 0 && !medallionTookPart) sortItems();
    raise(change > 0 ? DockModelEvent::ITEM_ADDED : DockModelEvent::ITEM_REMOVED, std::move(changed),
          records.isArray() ? records : Value(nullptr));
}

// Accepts container events whose target is the view with this dock's id, and passes the usable
// models on as one batch. An event type other than add or remove, or none, changes nothing.
void DockViewModel::updateOnAMFEvent(const Value& event) {
    auto container = event.asRefOf<ev::IPContainerEvent>();
    if (!container) return;
    auto target = Value(container->getTarget()).asRefOf<records::IPView>();
    if (!target || target->getDescriptorId() != id()) return;
    Value entries(container->getEntries());
    auto collected = Value::array();
    // Medallions count only in the one view that shows them; plain items are taken in any dock.
    const bool medallions = id() == ModelServiceConstants::MEDALLION_MY_PETS_VIEW;
    for (size_t i = 0; entries.isArray() && i < entries.size(); ++i) {
        auto entry = entries.at(i).asRefOf<records::IPContainerEntry>();
        if (!entry) continue;
        Value model(entry->getEntry());
        if (model.asRefOf<records::IPItem>() || (medallions && model.asRefOf<records::IPMedallion>()))
            collected.push(model);
    }
    auto type = container->getType();
    if (type == std::optional<std::string>("add")) adjustQuantity(1, collected);
    else if (type == std::optional<std::string>("remove")) adjustQuantity(-1, collected);
}

// Passes a non-empty ingredients list on to listeners and leaves the dock's own entries as they
// are.
void DockViewModel::handlePViewLauncherEvent(const Value& event) {
    auto launcher = event.asRefOf<ev::IPViewLauncherEvent>();
    if (!launcher) return;
    Value ingredients = memberOf(launcher->getDetails(), "ingredients");
    if (!ingredients.isArray() || ingredients.size() == 0) return;
    if (auto* service = ModelService::getInstance())
        service->proxyDispatchEvent(std::make_shared<events::DockModelIngredientsEvent>(
            events::DockModelIngredientsEvent::COMBINER_INGREDIENTS_RECEIVED, sharedAs<DockViewModel>(), ingredients));
}

// Handles changes reported by descriptor id instead of by record. The isPending flag matters only
// for an addition.
void DockViewModel::updateFromBridge(const std::string& action, const std::vector<int32_t>& descriptorIds,
                                     bool isPending) {
    base::Report::TRACE_INFO(this, "DockViewModel updateFromBridge() action: " + action + ", ids: " +
                                       idList(descriptorIds) + ", isPending: " + (isPending ? "true" : "false"));
    if (action == "add") {
        adjustQuantity(1, Value(nullptr), &descriptorIds, isPending);
    } else if (action == "remove") {
        // The total falls first, then the pending count, so a completed drop leaves the free
        // quantity where it was: total 3 with 1 pending shows 2, and total 2 with 0 pending shows
        // 2 again. Entries that reached 0 have left the map and are passed over.
        adjustQuantity(-1, Value(nullptr), &descriptorIds);
        // The page player's removal consumes a pending drop.
        for (int32_t id : descriptorIds)
            if (auto entry = entryFor(id)) entry->removePendingStatus();
    } else {
        base::Report::TRACE_INFO(this, "[DockViewModel] (updateFromBridge) default");
    }
}

// Reserves one piece without lowering the total. Listeners get a removal event all the same, since
// one piece fewer is free.
void DockViewModel::addItemPendingStatus(int32_t descriptorId) {
    auto entry = entryFor(descriptorId);
    if (!entry) return;
    entry->addPendingStatus();
    // Must follow the pending change, because the session list is judged by the free quantity that
    // it has just lowered.
    removeSessionItem(descriptorId);
    raise(DockModelEvent::ITEM_REMOVED, std::vector<DockItemModelPtr>{entry});
}

// Gives one pending piece back, lists the item as new and reports it as an addition. An id the
// dock does not hold is ignored.
void DockViewModel::removeItemPendingStatus(int32_t descriptorId) {
    auto entry = entryFor(descriptorId);
    if (!entry) return;
    entry->removePendingStatus();
    addToSessionItems(descriptorId);
    raise(DockModelEvent::ITEM_ADDED, std::vector<DockItemModelPtr>{entry});
}

void DockViewModel::removeItemsPendingStatus(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) removeItemPendingStatus(id);
}

void DockViewModel::removeAllItemsPendingStatus() {
    // The ids are collected first because the calls below raise events, and a listener that
    // changed the map during the walk would invalidate its iterators.
    std::vector<int32_t> pending;
    for (const auto& [id, entry] : containedItems_)
        if (entry->pendingItemAmount() > 0) pending.push_back(id);
    for (int32_t id : pending) removeItemPendingStatus(id);
}

// Adds up free quantities, not totals. The sum runs in 64 bits and is clamped at the end, so
// 2,000,000,000 and 500,000,000 give 2,147,483,647 instead of overflowing.
int32_t DockViewModel::totalItemCount() const {
    int64_t total = 0;
    for (const auto& e : sortedItems_) total += e->quantity();
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Applies no quantity test, so entries with nothing free are included, unlike in filterByTypes().
std::vector<IDockItemModelPtr> DockViewModel::filterByType(int32_t typeId) const {
    std::vector<IDockItemModelPtr> out;
    for (const auto& e : sortedItems_)
        if (e->typeId() == typeId) out.push_back(e);
    return out;
}

// Keeps the list's order, whatever the order of typeIds. An entry needs a free piece to be
// included, unless it has a medallion.
std::vector<IDockItemModelPtr> DockViewModel::filterByTypes(const std::vector<int32_t>& typeIds) const {
    const auto set = positiveTypeIds(typeIds);
    std::vector<IDockItemModelPtr> out;
    for (const auto& e : sortedItems_)
        if (inSet(set, e->typeId()) && (e->quantity() > 0 || e->medallionModel())) out.push_back(e);
    return out;
}

// Counts pieces, not entries: two matching entries with 3 and 4 free give 7. The sum is clamped as
// in totalItemCount().
int32_t DockViewModel::filteredItemCount(const std::vector<int32_t>& typeIds) const {
    const auto set = positiveTypeIds(typeIds);
    int64_t total = 0;
    for (const auto& e : sortedItems_)
        if (inSet(set, e->typeId())) total += e->quantity();
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

std::vector<IDockItemModelPtr> DockViewModel::getAllSortedItems(bool includeItemsWithOnlyPendingQuantities) const {
    std::vector<IDockItemModelPtr> out;
    for (const auto& e : sortedItems_)
        if (includeItemsWithOnlyPendingQuantities || e->quantity() > 0) out.push_back(e);
    return out;
}

std::vector<IDockItemModelPtr> DockViewModel::getNewItemsForSession() const {
    std::vector<IDockItemModelPtr> out;
    out.reserve(itemsThisSession_.size());
    for (int32_t id : itemsThisSession_) out.push_back(entryFor(id));
    return out;
}

// Positions match the session list, so an id without an entry yields an empty Value instead of
// being left out.
Value DockViewModel::getNewItemsForSessionGenericObjects() const {
    auto out = Value::array();
    for (int32_t id : itemsThisSession_) {
        auto entry = entryFor(id);
        out.push(entry ? entry->toGeneric() : Value());
    }
    return out;
}

// Replaces the session list and keeps the order given; anything but an array just empties it.
void DockViewModel::setItemsThisSessionFromBridge(const Value& items) {
    itemsThisSession_.clear();
    for (size_t i = 0; items.isArray() && i < items.size(); ++i) {
        Value item = items.at(i);
        Value descriptor = memberOf(item, "descriptorId");
        Value quantity = memberOf(item, "quantity");
        // Both members must be present, or the element adds neither an id nor an entry.
        if (descriptor.isUndefined() || quantity.isUndefined()) continue;
        int32_t id = descriptor.toInt32();
        itemsThisSession_.push_back(id);
        // Passing false skips the catalogue check, so an item can be entered before the catalogue
        // knows it. An entry already held keeps its quantity.
        addDockItemModelForDescriptorId(id, quantity.toInt32(), false);
    }
}

// Starts the paging over from page 0; the entries already loaded stay.
void DockViewModel::resetHaveAllItems() {
    haveAllItems_ = false;
    currentPageToRequestCount_ = 0;
}

// The vector is a copy that callers may reorder, but the entries in it are the dock's own. Those
// with nothing free are included.
std::vector<IDockItemModelPtr> DockViewModel::getSliceSortedItems() const {
    return std::vector<IDockItemModelPtr>(sortedItems_.begin(), sortedItems_.end());
}

// The map and the list are emptied together because they hold the same entries; paging starts over
// as well.
void DockViewModel::clear() {
    ViewModel::clear();
    containedItems_.clear();
    sortedItems_.clear();
    currentPageToRequestCount_ = 0;
    haveAllItems_ = false;
}

}  // namespace services::modelService::models
