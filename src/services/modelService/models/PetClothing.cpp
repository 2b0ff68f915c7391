/*
 * Tracks what one pet wears, as three parallel lists (instance, static and type ids) in which one
 * index is one item, plus a buddy held apart from them. Lists from the server replace or extend
 * this state, and container events change it item by item. Lookups by type search the type list
 * and read the static id at the same index, so each change must touch all three lists together.
 */
#include "services/modelService/models/PetClothing.hpp"

#include <algorithm>

#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"

namespace services::modelService::models {

using platform::base::Value;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {

// The item of a list element: the element itself, or the entry of a
// container entry; null for anything else.
std::shared_ptr<records::IPItem> itemOf(const Value& element) {
    if (auto item = element.asRefOf<records::IPItem>()) return item;
    if (auto entry = element.asRefOf<records::IPContainerEntry>())
        return platform::base::objectPointerCast<records::IPItem>(entry->getEntry());
    return nullptr;
}

// The catalogue's type id of an item kind; -1 when the catalogue has no
// entry for it (or no catalogue runs), so the row still exists but matches
// no clothing type.
int32_t typeIdOf(int32_t descriptorId) {
    auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE;
    auto* items = catalogue ? catalogue->getItemsDescription() : nullptr;
    auto entry = items ? items->getItemById(descriptorId) : nullptr;
    return entry ? entry->typeId() : -1;
}

// The item of the first entry of a container event, or null.
std::shared_ptr<records::IPItem> firstEntryItem(const ev::IPContainerEvent& event) {
    // Entries after the first are ignored.
    const auto& entries = event.getEntries();
    if (!entries || entries->empty()) return nullptr;
    auto entry = entries->front().asRefOf<records::IPContainerEntry>();
    return entry ? platform::base::objectPointerCast<records::IPItem>(entry->getEntry()) : nullptr;
}

}  // namespace

// Works on a copy, so the buddy's id never enters the stored list.
std::vector<int32_t> PetClothing::getClothingAndBuddyStaticIds() const {
    std::vector<int32_t> out = staticIds_;
    if (petBuddy_) out.push_back(petBuddy_->getDescriptorId());
    return out;
}

// Keeps the order and length of the request, with -1 where nothing of that type is worn.
std::vector<int32_t> PetClothing::getIdsOfTypeIds(const std::vector<int32_t>& typeIds) const {
    std::vector<int32_t> out;
    out.reserve(typeIds.size());
    for (int32_t t : typeIds) out.push_back(getStaticIdForTypeId(t));
    return out;
}

// With several rows of one type, the earliest added wins.
int32_t PetClothing::rowOfType(int32_t typeId) const {
    auto it = std::find(typeIds_.begin(), typeIds_.end(), typeId);
    return it == typeIds_.end() ? -1 : static_cast<int32_t>(it - typeIds_.begin());
}

// Says -1 for nothing worn, where getDescriptorId says 0: without a hat the two return -1 and 0
// for the hat type. Only this one looks at the buddy.
int32_t PetClothing::getStaticIdForTypeId(int32_t typeId) const {
    if (typeId == ModelServiceConstants::TYPE_NIB_BUDDY && petBuddy_) return petBuddy_->getDescriptorId();
    int32_t row = rowOfType(typeId);
    return row < 0 ? -1 : staticIds_[row];
}

int32_t PetClothing::getDescriptorId(int32_t typeId) const {
    int32_t row = rowOfType(typeId);
    return row < 0 ? 0 : staticIds_[row];
}

int32_t PetClothing::getGlassesDescriptorId() const { return getDescriptorId(ModelServiceConstants::TYPE_GLASSES); }

int32_t PetClothing::getHatDescriptorId() const {
    int32_t hat = getDescriptorId(ModelServiceConstants::TYPE_HAT);
    // A helmet counts as the hat only when no hat row gives a positive id.
    return hat > 0 ? hat : getDescriptorId(ModelServiceConstants::TYPE_HELMET);
}

int32_t PetClothing::buddyId() const { return petBuddy_ ? petBuddy_->getDescriptorId() : 0; }

// The item must not be null. A buddy replaces the previous one and takes no row.
void PetClothing::addItem(const std::shared_ptr<records::IPItem>& item) {
    if (auto buddy = platform::base::objectPointerCast<records::IPPetBuddy>(item)) {
        petBuddy_ = buddy;
        return;
    }
    int32_t instanceId = item->getInstanceId();
    // Duplicates are judged by instance, so two items of the same kind each get a row.
    if (std::find(instanceIds_.begin(), instanceIds_.end(), instanceId) != instanceIds_.end()) return;
    instanceIds_.push_back(instanceId);
    staticIds_.push_back(item->getDescriptorId());
    // Looked up once, on adding; a row stored with -1 keeps it even if the catalogue learns the
    // item later.
    typeIds_.push_back(typeIdOf(item->getDescriptorId()));
}

void PetClothing::removeItem(const std::shared_ptr<records::IPItem>& item) {
    // Any buddy clears the slot; its id is not compared with the one held.
    if (platform::base::objectPointerCast<records::IPPetBuddy>(item)) {
        petBuddy_ = nullptr;
        return;
    }
    auto it = std::find(instanceIds_.begin(), instanceIds_.end(), item->getInstanceId());
    if (it == instanceIds_.end()) return;
    // The index is taken before the erase, which invalidates the iterator, and then serves the
    // other two lists.
    auto row = it - instanceIds_.begin();
    instanceIds_.erase(it);
    staticIds_.erase(staticIds_.begin() + row);
    typeIds_.erase(typeIds_.begin() + row);
}

void PetClothing::addItems(const Value& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (auto item = itemOf(items.at(i))) addItem(item);
}

void PetClothing::populateCleanOnAMFResponse(const Value& items) {
    instanceIds_.clear();
    staticIds_.clear();
    typeIds_.clear();
    petBuddy_ = nullptr;
    addItems(items);
}

// Collects the changes first and applies them afterwards. The result tells whether any add or
// remove event brought an item, even one already worn; a new backpack id alone gives false.
bool PetClothing::updateOnAMFEvents(const Value& events) {
    std::vector<std::shared_ptr<records::IPItem>> removals, additions;
    for (size_t i = 0; i < events.size(); ++i) {
        auto event = events.at(i).asRefOf<ev::IPContainerEvent>();
        if (!event) continue;
        auto pet = platform::base::objectPointerCast<records::IPPet>(event->getTarget());
        if (!pet || pet->getId() != petId_) continue;
        const auto& type = event->getType();
        if (type && (*type == "remove" || *type == "add"))
            if (auto item = firstEntryItem(*event)) (*type == "remove" ? removals : additions).push_back(item);
        // Taken from every event aimed at this pet, whatever its type; the last one in the list
        // wins.
        backpackId_ = pet->getBackpackId();
    }
    // Removals go first: for a swap sent as add new buddy, remove old buddy, the list's own order
    // would leave the slot empty.
    for (const auto& item : removals) removeItem(item);
    for (const auto& item : additions) addItem(item);
    return !removals.empty() || !additions.empty();
}

}  // namespace services::modelService::models
