#include "services/modelService/models/RoomModelDifference.hpp"

#include <algorithm>

#include "services/modelService/models/RoomModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPBuildableItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSaplingItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSeedlingItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPStateItem.hpp"

namespace services::modelService::models {

using platform::base::objectCast;
using platform::base::Value;
using EntryPtr = std::shared_ptr<records::IPContainerEntry>;
namespace state = ::utilities::pObjectLibrary::interfaces::amf::object::decoration;

namespace {

enum class Match { DOES_NOT_MATCH, NOT_CHANGED, UPDATED };

// What makes two entries the same thing: an item by its instance and
// descriptor ids, a pet by its id, a door by the room it leads to. Entries
// of other kinds, and entries without a model, are never the same thing.
struct ThingKey {
    int32_t kind, a, b;
    auto operator<=>(const ThingKey&) const = default;
};
// A key with the position of the first new entry that has it; ordered by
// key, then position.
struct Keyed {
    ThingKey key;
    size_t index;
    auto operator<=>(const Keyed&) const = default;
};

struct Thing {
    records::IPContainerEntry* entry = nullptr;
    records::IPItem* item = nullptr;
    records::IPPet* pet = nullptr;
    records::IPRoomDoor* door = nullptr;
    bool has(ThingKey& key) const {
        if (item) key = {1, item->getInstanceId(), item->getDescriptorId()};
        else if (pet) key = {2, pet->getId(), 0};
        else if (door) key = {3, door->getDstRoomId(), 0};
        else return false;
        return true;
    }
};

Thing thingOf(const Value& v) {
    Thing t;
    t.entry = objectCast<records::IPContainerEntry>(v.asRef().get());
    if (!t.entry) return t;
    auto* model = t.entry->getEntry().get();
    if (!model) return t;
    if ((t.item = objectCast<records::IPItem>(model))) return t;
    if ((t.pet = objectCast<records::IPPet>(model))) return t;
    t.door = objectCast<records::IPRoomDoor>(model);
    return t;
}

// The entry's first placement record, only when that record is an iso
// position.
records::IPIsoPosition* leadingIsoPosition(const records::IPContainerEntry& entry) {
    const auto& placements = entry.getProperties();
    if (!placements || placements->empty()) return nullptr;
    return objectCast<records::IPIsoPosition>(placements->front().asRef().get());
}

// True when neither entry has an iso position, or both stand at one x, y
// and rotation (height and stack order are not compared).
bool samePosition(const records::IPContainerEntry& held, const records::IPContainerEntry& fresh) {
    auto* a = leadingIsoPosition(held);
    auto* b = leadingIsoPosition(fresh);
    if (!a || !b) return !a && !b;
    return a->getPosX() == b->getPosX() && a->getPosY() == b->getPosY() &&
           a->getRotationState() == b->getRotationState();
}

platform::base::Object* firstState(const records::IPItem& item) {
    const auto& properties = item.getProperties();
    if (!properties || properties->empty()) return nullptr;
    return properties->front().asRef().get();
}

// Equal when both first item-state records are of one kind, tried in this
// order, and equal in that kind's fields. Two items without state records,
// or with records of different kinds, differ.
bool sameState(const records::IPItem& held, const records::IPItem& fresh) {
    auto* a = firstState(held);
    auto* b = firstState(fresh);
    if (!a || !b) return false;
    if (auto *x = objectCast<state::IPBuildableItem>(a), *y = objectCast<state::IPBuildableItem>(b); x && y)
        return x->getCurrentState() == y->getCurrentState();
    if (auto *x = objectCast<state::IPStateItem>(a), *y = objectCast<state::IPStateItem>(b); x && y)
        return x->getState() == y->getState();
    if (auto *x = objectCast<state::IPChristmasTreeItem>(a), *y = objectCast<state::IPChristmasTreeItem>(b); x && y)
        return x->getBase() == y->getBase() && x->getGarland() == y->getGarland() &&
               x->getOrnament1() == y->getOrnament1() && x->getOrnament2() == y->getOrnament2() &&
               x->getOrnament3() == y->getOrnament3() && x->getOrnament4() == y->getOrnament4() &&
               x->getOrnament5() == y->getOrnament5() && x->getTopper() == y->getTopper() &&
               x->getTree() == y->getTree();
    if (auto *x = objectCast<state::IPJackOLanternItem>(a), *y = objectCast<state::IPJackOLanternItem>(b); x && y)
        return x->getEyes() == y->getEyes() && x->getMouth() == y->getMouth() && x->getNose() == y->getNose();
    if (auto *x = objectCast<state::IPSaplingItem>(a), *y = objectCast<state::IPSaplingItem>(b); x && y)
        return x->getBottom() == y->getBottom() && x->getTop() == y->getTop() && x->getTrunk() == y->getTrunk();
    if (auto *x = objectCast<state::IPSeedlingItem>(a), *y = objectCast<state::IPSeedlingItem>(b); x && y)
        return x->getData() == y->getData() && x->getStatus() == y->getStatus();
    return false;
}

// Two things already known to be the same thing (equal keys).
Match matchOf(const Thing& held, const Thing& fresh) {
    bool position = samePosition(*held.entry, *fresh.entry);
    if (held.item) {
        if (held.item->getInstanceId() <= 0) return Match::NOT_CHANGED;
        if (!position) return Match::UPDATED;
        return sameState(*held.item, *fresh.item) ? Match::NOT_CHANGED : Match::UPDATED;
    }
    if (held.pet) return position ? Match::NOT_CHANGED : Match::UPDATED;
    return held.door->getSkinId() == fresh.door->getSkinId() && position ? Match::NOT_CHANGED : Match::UPDATED;
}

EntryPtr entryOf(const Value& v) { return v.asRefOf<records::IPContainerEntry>(); }

}  // namespace

RoomModelDifference& RoomModelDifference::instance() {
    static RoomModelDifference shared;
    return shared;
}

// Every held entry pairs with the first new entry that is the same thing:
// walking the new contents from their start, that is where the walk stops,
// since any two entries with one key compare as unchanged or updated. The
// new contents' keys are sorted once and searched, so the pairing costs
// n log n rather than a walk of the new contents for every held entry. As
// with the walk, two held entries may pair with one new entry.
void RoomModelDifference::findModelDifference(RoomModel& roomModel, const std::shared_ptr<records::IPRoom>& room,
                                              const std::shared_ptr<records::IPRoom>& updatedRoomData) {
    if (compare(room, updatedRoomData)) roomModel.reportDifference(updated_, added_, removed_);
}

bool RoomModelDifference::compare(const std::shared_ptr<records::IPRoom>& room,
                                  const std::shared_ptr<records::IPRoom>& updatedRoomData) {
    added_.clear();
    removed_.clear();
    updated_.clear();
    foundEntries_.clear();
    if (!room || !updatedRoomData) return false;
    const platform::base::Array& held = *room->getContents();
    const platform::base::Array& fresh = *updatedRoomData->getContents();
    foundEntries_.assign(fresh.size(), false);

    std::vector<Thing> freshThings;
    freshThings.reserve(fresh.size());
    // The new entries' keys, sorted, each with the first index that has it.
    std::vector<Keyed> firstByKey;
    firstByKey.reserve(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        freshThings.push_back(thingOf(fresh[i]));
        ThingKey key{};
        if (freshThings.back().has(key)) firstByKey.push_back({key, i});
    }
    std::sort(firstByKey.begin(), firstByKey.end());
    firstByKey.erase(std::unique(firstByKey.begin(), firstByKey.end(),
                                 [](const Keyed& x, const Keyed& y) { return x.key == y.key; }),
                     firstByKey.end());

    for (const auto& v : held) {
        Thing heldThing = thingOf(v);
        if (!heldThing.entry) continue;  // not a container entry at all
        ThingKey key{};
        bool found = false;
        if (heldThing.has(key))
            if (auto match = std::lower_bound(firstByKey.begin(), firstByKey.end(), Keyed{key, 0});
                match != firstByKey.end() && match->key == key) {
                size_t at = match->index;
                if (matchOf(heldThing, freshThings[at]) == Match::UPDATED) updated_.push_back(entryOf(fresh[at]));
                foundEntries_[at] = true;
                found = true;
            }
        if (!found) removed_.push_back(entryOf(v));
    }

    for (size_t i = 0; i < fresh.size(); ++i)
        if (!foundEntries_[i] && freshThings[i].entry && freshThings[i].entry->getEntry())
            added_.push_back(entryOf(fresh[i]));

    return !updated_.empty() || !added_.empty() || !removed_.empty();
}

}  // namespace services::modelService::models
