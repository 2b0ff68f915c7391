#pragma once
// Small builders of the world server's room records: rooms, the container
// entries of the things placed in them and their placement records.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"

namespace testsupport::rooms {

namespace amf = ::utilities::pObjectLibrary::amf::object;
using platform::base::Value;
using EntryPtr = std::shared_ptr<amf::PContainerEntry>;

inline std::shared_ptr<platform::base::Array> list(std::initializer_list<Value> values) {
    return std::make_shared<platform::base::Array>(values);
}

inline std::shared_ptr<amf::containerEntryData::PIsoPosition> iso(int32_t x, int32_t y, int32_t rotation = 0,
                                                                  int32_t z = 0) {
    auto p = std::make_shared<amf::containerEntryData::PIsoPosition>();
    p->setPosX(x);
    p->setPosY(y);
    p->setPosZ(z);
    p->setRotationState(rotation);
    return p;
}

inline std::shared_ptr<amf::containerEntryData::P2dPosition> flat(int32_t x, int32_t y) {
    auto p = std::make_shared<amf::containerEntryData::P2dPosition>();
    p->setPosX(x);
    p->setPosY(y);
    return p;
}

// An entry of the model with these placement records (none: the list is
// sent, empty).
inline EntryPtr entry(const std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPModel>& model,
                      std::initializer_list<Value> placements = {}) {
    auto e = std::make_shared<amf::PContainerEntry>();
    e->setEntry(model);
    e->setProperties(list(placements));
    return e;
}

// An item with these item-state records in its own properties.
inline std::shared_ptr<amf::model::container::PItem> item(int32_t instanceId, int32_t descriptorId,
                                                          std::initializer_list<Value> states = {}) {
    auto i = std::make_shared<amf::model::container::PItem>();
    i->setInstanceId(instanceId);
    i->setDescriptorId(descriptorId);
    i->setProperties(list(states));
    return i;
}

inline std::shared_ptr<amf::model::PRoomDoor> door(int32_t destination, int32_t skin) {
    auto d = std::make_shared<amf::model::PRoomDoor>();
    d->setDstRoomId(destination);
    d->setSkinId(skin);
    return d;
}

inline std::shared_ptr<amf::model::container::PPet> pet(int32_t id, int32_t descriptorId = 1,
                                                        std::optional<std::string> name = std::nullopt) {
    auto p = std::make_shared<amf::model::container::PPet>();
    p->setId(id);
    p->setDescriptorId(descriptorId);
    p->setName(std::move(name));
    return p;
}

inline std::shared_ptr<amf::model::container::PRoom> room(int32_t id, std::initializer_list<Value> contents = {},
                                                          int32_t sizeX = 10, int32_t sizeY = 10) {
    auto r = std::make_shared<amf::model::container::PRoom>();
    r->setId(id);
    r->setSizeX(sizeX);
    r->setSizeY(sizeY);
    r->setContents(list(contents));
    return r;
}

// The member's own room of the shared fixtures (the world client's and
// the stand-alone world server's): room 70 with two things placed in it,
// as the room's container entry.
inline EntryPtr memberRoom() {
    return entry(room(70, {Value(entry(item(1, 1200), {Value(iso(1, 1))})),
                           Value(entry(item(2, 1201), {Value(iso(2, 2))}))}));
}

// A server container event ("add", "remove", "update") about the room.
inline std::shared_ptr<::utilities::pObjectLibrary::amf::event::PContainerEvent> containerEvent(
    const std::string& type, const std::shared_ptr<amf::model::container::PRoom>& target,
    std::initializer_list<Value> entries) {
    auto e = std::make_shared<::utilities::pObjectLibrary::amf::event::PContainerEvent>();
    e->setType(type);
    e->setTarget(target);
    e->setEntries(list(entries));
    return e;
}

}  // namespace testsupport::rooms
