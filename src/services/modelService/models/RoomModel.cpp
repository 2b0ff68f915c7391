/*
 * Keeps one room's record and, beside it, the models made from that record's contents, in lists
 * and in maps by key that must change together. setData and setDataByPRoom either build these
 * models anew or, when the same room comes again, let RoomModelDifference compare the two records
 * and call reportDifference. Container events change the record's contents first and the models
 * second. Both of these routes go through addContents, updateContents and removeContents, then end
 * in one call of notify. Some readers answer from the raw record and others from the models, so a
 * change made to one side alone makes them disagree.
 */
#include "services/modelService/models/RoomModel.hpp"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "base/Report.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/models/RoomModelDifference.hpp"
#include "services/modelService/models/editable/EditableRoomModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"

namespace services::modelService::models {

using platform::base::objectCast;
using platform::base::objectPointerCast;
using platform::base::Value;
using platform::reflect::TypeName;
using EntryPtr = std::shared_ptr<records::IPContainerEntry>;
using Contents = events::RoomModelEvent::Contents;

namespace {

// Null when the value holds no container entry; the loops over contents skip such values.
EntryPtr entryAt(const Value& v) { return v.asRefOf<records::IPContainerEntry>(); }

// The entry's first placement record that is an iso position, or null.
records::IPIsoPosition* isoPositionOf(const records::IPContainerEntry& entry) {
    auto position = entry.getProperty(TypeName::of<records::IPIsoPosition>());
    return objectCast<records::IPIsoPosition>(position.get());
}

// The "same entry" rules of the server room's contents list: two items
// with equal instance and descriptor ids (a positive instance id), two pets
// with equal ids, two doors to one room standing at one x and y (both with
// an iso position). An entry without such a key is never the same as any.
struct SameEntryKey {
    // The kind keeps the id ranges apart: item 7 with descriptor 0 is {1, 7, 0, 0} and pet 7 is
    // {2, 7, 0, 0}. Parts that a kind does not use are zero, so they never decide a comparison.
    int32_t kind, a, b, c;
    bool operator==(const SameEntryKey&) const = default;
};
struct SameEntryKeyHash {
    size_t operator()(const SameEntryKey& k) const noexcept {
        uint64_t h = static_cast<uint32_t>(k.kind);
        // Each part is widened through uint32_t, so a negative id or coordinate does not fill the
        // upper half with sign bits. Multiplying after each xor makes the order count: doors at x
        // 3, y 5 and at x 5, y 3 mix differently.
        for (int32_t part : {k.a, k.b, k.c}) h = (h ^ static_cast<uint32_t>(part)) * 0x100000001b3ULL;
        // Folds high bits into the low ones, which matter most for the bucket choice and are all
        // that is left where size_t has 32 bits.
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

std::optional<SameEntryKey> sameEntryKey(const Value& v) {
    auto* entry = objectCast<records::IPContainerEntry>(v.asRef().get());
    if (!entry) return std::nullopt;
    auto* model = entry->getEntry().get();
    if (auto* item = objectCast<records::IPItem>(model)) {
        // Items with an instance id of zero or less get no key, so an event neither replaces nor
        // removes their entries in the record.
        if (item->getInstanceId() <= 0) return std::nullopt;
        return SameEntryKey{1, item->getInstanceId(), item->getDescriptorId(), 0};
    }
    if (auto* pet = objectCast<records::IPPet>(model)) return SameEntryKey{2, pet->getId(), 0, 0};
    if (auto* door = objectCast<records::IPRoomDoor>(model)) {
        auto* position = isoPositionOf(*entry);
        if (!position) return std::nullopt;
        return SameEntryKey{3, door->getDstRoomId(), position->getPosX(), position->getPosY()};
    }
    return std::nullopt;
}

// For each changed entry in order, the first entry of the contents that is
// the same entry is replaced by it (update) or taken out (remove). The
// contents are indexed once, so a long list of changes costs one pass.
void changeSameEntries(platform::base::Array& contents, const platform::base::Array& changes, bool remove) {
    if (changes.empty() || contents.empty()) return;
    // Positions are queued in rising order, so the front is the first entry with that key that has
    // not been taken out.
    std::unordered_map<SameEntryKey, std::deque<size_t>, SameEntryKeyHash> positions;
    for (size_t i = 0; i < contents.size(); ++i)
        if (auto key = sameEntryKey(contents[i])) positions[*key].push_back(i);
    std::vector<bool> taken;
    for (const auto& change : changes) {
        auto key = sameEntryKey(change);
        if (!key) continue;
        auto found = positions.find(*key);
        if (found == positions.end() || found->second.empty()) continue;
        size_t at = found->second.front();
        if (!remove) {
            // The position stays in the queue, because the new entry has the same key. If one list
            // changes the same thing twice, the later change overwrites the earlier one.
            contents[at] = change;
            continue;
        }
        // Removed entries are only marked here; erasing at once would shift the later ones and
        // spoil the stored positions. With one key at 0 and 2, two removals take 0 and then 2, and
        // a third finds the queue empty and is skipped.
        if (taken.empty()) taken.assign(contents.size(), false);
        taken[at] = true;
        found->second.pop_front();
    }
    if (taken.empty()) return;
    // The kept entries slide down in their old order. If the first of A, B, C is taken, B goes to
    // 0, C to 1, and the size becomes 2.
    size_t out = 0;
    for (size_t i = 0; i < contents.size(); ++i)
        if (!taken[i]) contents[out++] = std::move(contents[i]);
    contents.resize(out);
}

// "[object PItem]": the text form of a record in a refused setData.
std::string textForm(const std::shared_ptr<records::IPModel>& model) {
    if (!model) return "null";
    return "[object " + platform::base::unqualifiedName(model->qualifiedClassName()) + "]";
}

}  // namespace

// ---- taking a room ----

bool RoomModel::setData(const EntryPtr& roomEntry, bool includesItemData) {
    // A null entry is refused in the same way as one whose model is not a room, with "null" in the
    // report. A refusal leaves the model as it was.
    auto model = roomEntry ? roomEntry->getEntry() : nullptr;
    auto room = objectPointerCast<records::IPRoom>(model);
    if (!room) {
        base::Report::ERROR(this, base::Report::SEV_4_ERROR(), std::string(INVALID_OBJECT_MESSAGE) + textForm(model));
        return false;
    }
    // The test of room_ matters after cleanup, which drops the room but leaves the lists existing,
    // so built() is still true. Such a model must go to the other branch and be built again.
    if (room_ && built() && room_->getId() == room->getId()) {
        // A reload: the listeners hear the differences while the model still
        // holds the previous room; the content models stay and change only
        // by what was reported.
        RoomModelDifference::instance().findModelDifference(*this, room_, room);
        room_ = room;
    } else {
        // Another room, or one whose contents were never built: taken anew.
        room_ = room;
        _id = room->getId();
        if (includesItemData) build();
    }
    itemDataRetrieved_ = includesItemData;
    // roomEntry cannot be null here, since the room came out of it. An entry without a flat
    // position leaves the former posX_ and posY_ in place.
    auto flat = objectPointerCast<records::IP2dPosition>(roomEntry->getProperty(TypeName::of<records::IP2dPosition>()));
    if (flat) {
        posX_ = flat->getPosX();
        posY_ = flat->getPosY();
    }
    return true;
}

// Takes a room record without an entry around it. Even for the room already held there is no
// comparison and no notification, and the position is not touched. A null room changes nothing.
void RoomModel::setDataByPRoom(const std::shared_ptr<records::IPRoom>& room, bool includesItemData) {
    if (!room) return;
    room_ = room;
    _id = room->getId();
    if (includesItemData) build();
    itemDataRetrieved_ = includesItemData;
}

// room_ must be set before this is called. The models are made without telling the listeners.
void RoomModel::build() {
    if (roomPermissions_) roomPermissions_->cleanup();
    // The lists must exist before addContents runs, because appendItem, appendDoor and the pet
    // branch list nothing while they are unset. From here on built() is true.
    items_.emplace();
    doors_.emplace();
    pets_.emplace();
    itemsById_.clear();
    doorsByDestination_.clear();
    petsById_.clear();
    roomPermissions_ = std::make_shared<RoomPermissions>();
    if (const auto& contents = room_->getContents()) addContents(*contents);
    // A blank model stands in for a room without wallpaper or flooring; one
    // taken before stays.
    if (!wallpaper_) wallpaper_ = blankItem();
    if (!flooring_) flooring_ = blankItem();
}

// The blank has no container entry behind it and goes into neither items_ nor itemsById_, so it
// can be reached only through wallpaper() or flooring().
std::shared_ptr<RoomItemModel> RoomModel::blankItem() {
    auto blank = std::make_shared<RoomItemModel>();
    blank->setStaticId(0);
    return blank;
}

// ---- changing the contents ----

Contents RoomModel::addContents(const platform::base::Array& entries) {
    // Gets one element for each container entry, whatever its kind. An item, a value that is no
    // entry and an entry of another kind give two elements: the item's model and a null.
    Contents made;
    made.reserve(entries.size());
    for (const auto& v : entries) {
        auto entry = entryAt(v);
        if (!entry) continue;
        auto* model = entry->getEntry().get();
        if (objectCast<records::IPItem>(model)) {
            auto item = std::make_shared<RoomItemModel>();
            item->setDataFromContainer(entry);
            // Asked only after the data is set, since the model is new and empty before that. A
            // wallpaper or flooring replaces the one held and stays out of the lists, so items()
            // and getItemByInstanceId do not give it.
            if (item->isWallpaper())
                wallpaper_ = item;
            else if (item->isFlooring())
                flooring_ = item;
            else
                appendItem(item);
            made.push_back(item);
        } else if (objectCast<records::IPRoomDoor>(model)) {
            auto door = std::make_shared<RoomDoorModel>();
            door->setDataFromContainer(entry);
            appendDoor(door);
            made.push_back(door);
        } else if (auto petRecord = objectPointerCast<records::IPPet>(entry->getEntry())) {
            // The pets collection makes or updates the member's pet model
            // first, so the placed pet finds it.
            auto* service = ModelService::getInstance();
            // With no service or no collection this step is left out and the placed pet is still
            // made.
            if (service && service->petsCollection) service->petsCollection->updateOnAMFResponse({petRecord});
            auto pet = std::make_shared<RoomPetModel>();
            pet->setDataFromContainer(entry);
            // A pet id is listed once. A second entry with a listed id still gives a model in the
            // result, but the list and the map keep the first.
            if (pets_ && !petsById_.count(pet->id())) {
                petsById_.emplace(pet->id(), pet);
                pets_->push_back(pet);
            }
            made.push_back(pet);
        } else {
            // The null counts as content when notify checks for emptiness, so listeners can be
            // called with null elements and must expect them.
            made.push_back(nullptr);
        }
    }
    return made;
}

void RoomModel::appendItem(const std::shared_ptr<RoomItemModel>& item) {
    if (!items_) return;
    items_->push_back(item);
    // Items may share an id, so each id has a bucket. Appending to list and bucket together keeps
    // both in the same order, which the "first one" look-ups and removals depend on.
    itemsById_[item->id()].push_back(item);
}

void RoomModel::appendDoor(const std::shared_ptr<RoomDoorModel>& door) {
    if (!doors_) return;
    doors_->push_back(door);
    doorsByDestination_[door->destinationRoomId()].push_back(door);
}

Contents RoomModel::updateContents(const platform::base::Array& entries) {
    Contents updated;
    for (const auto& v : entries) {
        auto entry = entryAt(v);
        if (!entry) continue;
        auto* model = entry->getEntry().get();
        if (auto* item = objectCast<records::IPItem>(model)) {
            // The map is filled by the model's id() and searched by the record's instance id, so
            // the two must agree. An unknown id is skipped: an update never adds.
            auto bucket = itemsById_.find(item->getInstanceId());
            if (bucket == itemsById_.end()) continue;
            for (const auto& held : bucket->second) {
                // The held model is refilled rather than replaced, so pointers handed out earlier
                // show the new data. All items with this id are updated, and each is reported.
                held->setDataFromContainer(entry);
                updated.push_back(held);
            }
        } else if (auto* pet = objectCast<records::IPPet>(model)) {
            auto found = petsById_.find(pet->getId());
            if (found == petsById_.end()) continue;
            found->second->setDataFromContainer(entry);
            updated.push_back(found->second);
        }
        // Doors, wallpaper and flooring are never updated.
    }
    return updated;
}

Contents RoomModel::removeContents(const platform::base::Array* entries) {
    Contents removed;
    if (!entries) return removed;
    // Collects the addresses of the removed models so that each list is swept once at the end. The
    // pointers in removed keep those models alive, so no address can be reused meanwhile.
    std::unordered_set<const void*> gone;
    for (const auto& v : *entries) {
        auto entry = entryAt(v);
        if (!entry) continue;
        auto* model = entry->getEntry().get();
        if (auto* item = objectCast<records::IPItem>(model)) {
            auto bucket = itemsById_.find(item->getInstanceId());
            if (bucket == itemsById_.end() || bucket->second.empty()) continue;
            // Goes by instance id alone and takes the oldest in the bucket: with two items of id
            // 9, one removal takes the first and leaves the second. The pointer is copied because
            // the erase below destroys the bucket's own.
            auto held = bucket->second.front();
            removed.push_back(held);
            gone.insert(held.get());
            bucket->second.erase(bucket->second.begin());
            if (bucket->second.empty()) itemsById_.erase(bucket);
        } else if (auto* pet = objectCast<records::IPPet>(model)) {
            auto found = petsById_.find(pet->getId());
            if (found == petsById_.end()) continue;
            removed.push_back(found->second);
            gone.insert(found->second.get());
            petsById_.erase(found);
        } else if (auto* door = objectCast<records::IPRoomDoor>(model)) {
            // A door is named by where it leads and where it stands; both
            // positions must exist.
            auto* position = isoPositionOf(*entry);
            auto bucket = doorsByDestination_.find(door->getDstRoomId());
            if (!position || bucket == doorsByDestination_.end()) continue;
            for (auto it = bucket->second.begin(); it != bucket->second.end(); ++it) {
                auto heldPosition = (*it)->isoPosition();
                if (!heldPosition || heldPosition->getPosX() != position->getPosX() ||
                    heldPosition->getPosY() != position->getPosY())
                    continue;
                // The door must be read before the erase, which invalidates the iterator; the
                // break then ends the loop, so one entry removes at most one door.
                removed.push_back(*it);
                gone.insert(it->get());
                bucket->second.erase(it);
                break;
            }
            if (bucket->second.empty()) doorsByDestination_.erase(bucket);
        }
    }
    if (gone.empty()) return removed;
    // A list that was never made is skipped. The others keep the order of what remains, in step
    // with the buckets.
    auto drop = [&gone](auto& list) {
        if (!list) return;
        std::erase_if(*list, [&gone](const auto& m) { return gone.count(m.get()) != 0; });
    };
    drop(items_);
    drop(doors_);
    drop(pets_);
    return removed;
}

void RoomModel::updateOnContainerEvent(const Value& event) {
    // A value that is not a container event, or an event with a missing or unknown type, changes
    // nothing and tells nobody.
    auto record = event.asRefOf<::utilities::pObjectLibrary::interfaces::amf::event::IPContainerEvent>();
    if (!record) return;
    const auto& type = record->getType();
    if (!type) return;
    const auto entries = record->getEntries();
    // Gives the reference below something to bind to when the event has no entries. Otherwise list
    // refers to what entries points to, so entries has to stay in scope until the end.
    static const platform::base::Array none;
    const platform::base::Array& list = entries ? *entries : none;
    const char* notification = nullptr;
    Contents changed;
    if (*type == "add") {
        // The record must take the new entries too, because the next reload compares against it.
        // An item missing there would count as new and get a second model.
        if (room_) {
            const auto& contents = room_->getContents();
            for (const auto& v : list) contents->push_back(v);
        }
        changed = addContents(list);
        notification = events::RoomModelEvent::ITEMS_ADDED;
    } else if (*type == "remove") {
        if (room_) changeSameEntries(*room_->getContents(), list, true);
        changed = removeContents(&list);
        notification = events::RoomModelEvent::ITEMS_REMOVED;
    } else if (*type == "update") {
        // A door's entry is replaced in the record here, but updateContents changes no door model.
        // An update that lists only doors therefore ends without a notification.
        if (room_) changeSameEntries(*room_->getContents(), list, false);
        changed = updateContents(list);
        notification = events::RoomModelEvent::ITEMS_UPDATED;
    } else {
        return;
    }
    notify(notification, std::move(changed));
}

// Changes the models only; the record's contents are left alone, since setData puts the whole new
// record in place afterwards.
void RoomModel::reportDifference(const std::vector<EntryPtr>& updated, const std::vector<EntryPtr>& added,
                                 const std::vector<EntryPtr>& removed) {
    auto asArray = [](const std::vector<EntryPtr>& entries) {
        platform::base::Array a;
        a.reserve(entries.size());
        for (const auto& e : entries) a.emplace_back(e);
        return a;
    };
    Contents updatedModels = updateContents(asArray(updated));
    Contents addedModels = addContents(asArray(added));
    auto removedEntries = asArray(removed);
    // Removing after adding works because new models go to the back of a bucket and removal takes
    // the front. If item 5 returns with another descriptor, it is both added and removed: the
    // bucket holds old, new, and the old one goes.
    Contents removedModels = removeContents(&removedEntries);
    // All three groups travel in one event. Container events leave the last two unset, so an empty
    // group here differs from an absent one.
    notify(events::RoomModelEvent::ITEMS_DIFFRENCE_ON_ROOM_RELOAD, std::move(updatedModels), std::move(addedModels),
           std::move(removedModels));
}

// One notification to every listener, in registration order, when there is
// a listener and something to tell. The listeners are taken before the
// first one runs, so one that adds or removes listeners changes only later
// notifications; the model stays alive while they run.
void RoomModel::notify(const char* type, Contents affected, std::optional<Contents> added,
                       std::optional<Contents> removed) {
    if (!listeners_ || listeners_->empty()) return;
    if (affected.empty() && (!added || added->empty()) && (!removed || removed->empty())) return;
    auto owner = weak_from_this().lock();
    // Points to this object as the interface while sharing the owner's count. When no shared
    // pointer owns the model, the event carries null instead.
    interfaces::IRoomModelPtr self = owner ? interfaces::IRoomModelPtr(owner, this) : nullptr;
    const events::RoomModelEvent event(type, self, std::move(affected), std::move(added), std::move(removed));
    const std::vector<interfaces::RoomModelListener> listeners = *listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(event);
}

void RoomModel::cleanup() {
    wallpaper_ = nullptr;
    flooring_ = nullptr;
    if (roomPermissions_) roomPermissions_->cleanup();
    roomPermissions_ = nullptr;
    // The lists are emptied, not unset, so pets() then gives an empty list rather than nullopt.
    if (items_) items_->clear();
    if (doors_) doors_->clear();
    if (pets_) pets_->clear();
    itemsById_.clear();
    doorsByDestination_.clear();
    petsById_.clear();
    // Listeners are dropped without a last notification and must register again to hear of later
    // changes.
    if (listeners_) listeners_->clear();
    room_ = nullptr;
}

// ---- reading ----

int32_t RoomModel::sizeX() const { return room_ ? room_->getSizeX() : 0; }
int32_t RoomModel::sizeY() const { return room_ ? room_->getSizeY() : 0; }
int32_t RoomModel::zoom() const { return room_ ? room_->getZoom() : 0; }
// Writes into the record itself, so everyone who holds room() sees the new zoom. Without a room
// the value is lost.
void RoomModel::setZoom(int32_t value) {
    if (room_) room_->setZoom(value);
}
int32_t RoomModel::roomType() const { return room_ ? room_->getRoomType() : 0; }
// No value can mean either that there is no room or that the room's record has no name.
std::optional<std::string> RoomModel::roomName() const { return room_ ? room_->getRoomName() : std::nullopt; }

interfaces::IEditableRoomModelPtr RoomModel::getEditableModel() const {
    // Each call makes a new editable model, which is given this room as a plain pointer, not a
    // shared one.
    return std::make_shared<editable::EditableRoomModel>(this);
}

// Searches the raw record, not the models, so wallpaper and flooring entries are found as well.
// The type is that of the entry's model, while the result holds the entries around it.
std::vector<EntryPtr> RoomModel::findObjectByPType(const TypeName& type) const {
    std::vector<EntryPtr> found;
    if (!room_) return found;
    const auto& contents = room_->getContents();
    for (const auto& v : *contents) {
        auto entry = entryAt(v);
        if (!entry) continue;
        auto* record = objectCast<platform::reflect::Record>(entry->getEntry().get());
        if (record && record->isOfType(type)) found.push_back(entry);
    }
    return found;
}

std::shared_ptr<records::IPContainerEntryData> RoomModel::findItemContainerData(const interfaces::IRoomItemModelPtr&,
                                                                               const TypeName&) const {
    return nullptr;
}

// The record found on the last door entry to the same room that has one.
std::shared_ptr<records::IPContainerEntryData> RoomModel::findDoorContainerData(const interfaces::IRoomDoorModelPtr& door,
                                                                               const TypeName& requestedType) const {
    std::shared_ptr<records::IPContainerEntryData> found;
    if (!door || !room_) return found;
    const auto& contents = room_->getContents();
    for (const auto& v : *contents) {
        auto entry = entryAt(v);
        if (!entry) continue;
        auto* model = objectCast<records::IPRoomDoor>(entry->getEntry().get());
        if (!model || model->getDstRoomId() != door->destinationRoomId()) continue;
        // The loop goes on after a hit, and a door without the record does not clear an earlier
        // one. Doors with records A, none and C give C; with A, none and none they give A.
        if (auto data = entry->getProperty(requestedType)) found = std::move(data);
    }
    return found;
}

std::vector<interfaces::IRoomItemModelPtr> RoomModel::items() const {
    if (!items_) return {};
    // The list is a copy that later additions and removals do not change, but the models in it are
    // the live ones.
    return std::vector<interfaces::IRoomItemModelPtr>(items_->begin(), items_->end());
}
std::vector<interfaces::IRoomDoorModelPtr> RoomModel::doors() const {
    if (!doors_) return {};
    return std::vector<interfaces::IRoomDoorModelPtr>(doors_->begin(), doors_->end());
}
// Unlike items() and doors(), this tells a room whose contents were never built (nullopt) from one
// without pets (an empty list).
std::optional<std::vector<interfaces::IRoomPetModelPtr>> RoomModel::pets() const {
    if (!pets_) return std::nullopt;
    return std::vector<interfaces::IRoomPetModelPtr>(pets_->begin(), pets_->end());
}

interfaces::IRoomItemModelPtr RoomModel::getItemByInstanceId(int32_t instanceId) const {
    auto bucket = itemsById_.find(instanceId);
    if (bucket == itemsById_.end() || bucket->second.empty()) return nullptr;
    // When several items share the id, this is the one listed longest, the same one that
    // removeContents would take next.
    return bucket->second.front();
}
interfaces::IRoomPetModelPtr RoomModel::getPetByInstanceId(int32_t instanceId) const {
    auto found = petsById_.find(instanceId);
    return found == petsById_.end() ? nullptr : found->second;
}
interfaces::IRoomDoorModelPtr RoomModel::getDoorByDestinationRoomId(int32_t destinationRoomId) const {
    auto bucket = doorsByDestination_.find(destinationRoomId);
    if (bucket == doorsByDestination_.end() || bucket->second.empty()) return nullptr;
    // Several doors may lead to one room; the first in list order stands for them.
    return bucket->second.front();
}
// Compares ids, not pointers, because the pet model asked about is a different object from the
// placed pet.
bool RoomModel::containsPetModel(const interfaces::IPetModelPtr& petModel) const {
    return petModel && pets_ && petsById_.count(petModel->id()) != 0;
}

// ---- listeners ----

void RoomModel::listenToRoomModelEvents(const interfaces::RoomModelListener& listener) {
    // The list is made with the first listener. Duplicates are not checked, so a listener
    // registered twice is called twice for each notification.
    if (!listeners_) listeners_.emplace();
    listeners_->push_back(listener);
}

void RoomModel::stopListeningToRoomModelEvents(const interfaces::RoomModelListener& listener) {
    if (!listeners_) return;
    for (auto it = listeners_->begin(); it != listeners_->end(); ++it)
        if (*it == listener) {
            // Takes out only the first equal registration, so one made twice needs two calls. The
            // return must follow at once, because the erase invalidates the loop's iterator.
            listeners_->erase(it);
            return;
        }
}

}  // namespace services::modelService::models
