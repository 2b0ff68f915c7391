#include "services/modelService/collections/RoomsCollection.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/RoomCollectionEvent.hpp"
#include "services/modelService/models/editable/EditableRoomModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"

namespace services::modelService::collections {

using platform::base::objectCast;
using platform::base::objectPointerCast;
using platform::base::Value;
using EntryPtr = std::shared_ptr<records::IPContainerEntry>;

namespace {

RoomsCollection*& lastMade() {
    static RoomsCollection* p = nullptr;
    return p;
}

}  // namespace

RoomsCollection::RoomsCollection() { lastMade() = this; }
RoomsCollection::~RoomsCollection() {
    if (lastMade() == this) lastMade() = nullptr;
}
RoomsCollection* RoomsCollection::getInstance() { return lastMade(); }

// ---- loading ----

void RoomsCollection::getCurrentRoomData() {
    transport::TransportHandler::getInstance().getCurrentRoomData(loadSucceeded(), loadFailed());
}

// A room held with its contents is answered at once, before this returns;
// any other is asked for with a room record that carries only its id.
void RoomsCollection::requestRoomData(int32_t roomId) {
    if (auto held = roomModelById(roomId); held && held->room() && held->itemDataRetrieved()) {
        raise(events::RoomCollectionEvent::ROOM_READY, held);
        return;
    }
    auto editable = getEditableRoomModel();
    editable->setId(roomId);
    auto entry = editable->toAMFObject();
    transport::TransportHandler::getInstance().getRoomData(loadSucceeded(), loadFailed(), entry->getEntry());
}

// The answer routing has applied the reply's rooms before this runs; a
// reply that carries an error record still ends as a failure. The
// callbacks do nothing once the collection is gone.
transport::TransportHandler::AMFCallback RoomsCollection::loadSucceeded() {
    std::weak_ptr<platform::base::Object> self = weak_from_this();
    return transport::TransportHandler::AMFCallback(
        [self, this](const transportHTTPService::AMFResponsePtr& reply) {
            if (self.expired()) return;
            if (reply && reply->error.isRef()) raise(events::RoomCollectionEvent::ROOM_FAILED, nullptr);
        });
}

transport::TransportHandler::AMFCallback RoomsCollection::loadFailed() {
    std::weak_ptr<platform::base::Object> self = weak_from_this();
    return transport::TransportHandler::AMFCallback([self, this](const transportHTTPService::AMFResponsePtr&) {
        if (self.expired()) return;
        raise(events::RoomCollectionEvent::ROOM_FAILED, nullptr);
    });
}

void RoomsCollection::raise(const char* identifier, const interfaces::IRoomModelPtr& room) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    service->dispatchEvent(
        std::make_shared<events::RoomCollectionEvent>(service->coreRef(), service->serviceName(), identifier, room));
}

// ---- applying answers ----

void RoomsCollection::updateOnAMFResponse(const std::vector<EntryPtr>& contents) {
    for (const auto& entry : contents) updateElementOnAMFResponse(entry);
}

// A map's rooms come without their contents; a room entry comes with them.
// (A room entry's placement list cannot tell: the codec reads an empty list
// and a missing one alike, and every entry carries one.)
void RoomsCollection::updateElementOnAMFResponse(const EntryPtr& entry) {
    if (!entry) return;
    auto* model = entry->getEntry().get();
    if (auto* map = objectCast<records::IPMap>(model)) {
        for (const auto& v : *map->getContents()) {
            auto roomEntry = v.asRefOf<records::IPContainerEntry>();
            if (roomEntry && objectCast<records::IPRoom>(roomEntry->getEntry().get()))
                addOrUpdateRoom(roomEntry, false);
        }
    } else if (objectCast<records::IPRoom>(model)) {
        addOrUpdateRoom(entry, true);
    }
}

// Rooms without their contents add nothing: a room not held stays unknown
// (it is asked for when wanted), and a held room keeps the contents it
// has, which the sparser record would otherwise take away.
void RoomsCollection::addOrUpdateRoom(const EntryPtr& entry, bool includesItemData) {
    if (!includesItemData) return;
    auto room = objectPointerCast<records::IPRoom>(entry->getEntry());
    auto held = roomModelById(room->getId());
    auto model = held ? held : std::make_shared<models::RoomModel>();
    if (!model->setData(entry, true)) return;
    takeLoadedRoom(model, !held);
}

void RoomsCollection::takeLoadedRoom(const models::RoomModelPtr& model, bool isNew) {
    applyPermissions(*model);
    raise(events::RoomCollectionEvent::ROOM_READY, model);
    // A new room joins only after its event, so listeners of a first load
    // do not find it yet.
    if (isNew && !contains(model->id())) addItem(model);
}

void RoomsCollection::applyPermissions(models::RoomModel&) {}

// Server events about held rooms; rooms not held are passed over.
void RoomsCollection::updateOnAMFEvents(const Value& events) {
    if (!events.isArray()) return;
    const auto list = events.asArray();
    for (const auto& v : *list) {
        auto event = v.asRefOf<::utilities::pObjectLibrary::interfaces::amf::event::IPContainerEvent>();
        if (!event) continue;
        auto* room = objectCast<records::IPRoom>(event->getTarget().get());
        if (!room) continue;
        auto held = roomModelById(room->getId());
        if (!held) continue;
        held->updateOnContainerEvent(v);
        raise(events::RoomCollectionEvent::ROOM_UPDATED, held);
    }
}

// ---- reading and dropping ----

models::RoomModelPtr RoomsCollection::roomModelById(int32_t id) const {
    return objectPointerCast<models::RoomModel>(getNotTypedItemByIndex(id));
}

interfaces::IRoomModelPtr RoomsCollection::getItemById(int32_t id) const { return roomModelById(id); }

interfaces::IRoomModelPtr RoomsCollection::getItemAt(int32_t index) const {
    return objectPointerCast<interfaces::IRoomModel>(getNotTypedItemAt(index));
}

std::vector<interfaces::IRoomModelPtr> RoomsCollection::getItemsByIds(const std::vector<int32_t>& ids) const {
    std::vector<interfaces::IRoomModelPtr> out;
    for (const auto& i : getItemsByIdsUntyped(ids)) out.push_back(objectPointerCast<interfaces::IRoomModel>(i));
    return out;
}

std::vector<interfaces::IRoomModelPtr> RoomsCollection::getRoomList() const {
    std::vector<interfaces::IRoomModelPtr> out;
    out.reserve(item_a.size());
    for (const auto& i : item_a) out.push_back(objectPointerCast<interfaces::IRoomModel>(i));
    return out;
}

std::shared_ptr<records::IPRoom> RoomsCollection::getBlankDataObject() const {
    return transport::AMFObjectFactory::newPRoom();
}

interfaces::IEditableRoomModelPtr RoomsCollection::getEditableRoomModel() const {
    return std::make_shared<models::editable::EditableRoomModel>();
}

// The room the current pet stands in, the first in the collection's order.
void RoomsCollection::removeCurrentRoom() {
    auto* service = ModelService::getInstance();
    auto pet = service ? service->getCurrentPet() : nullptr;
    if (!pet) return;
    for (const auto& i : item_a) {
        auto room = objectPointerCast<models::RoomModel>(i);
        if (!room || !room->containsPetModel(pet)) continue;
        room->cleanup();
        removeItemById(i->id());
        return;
    }
}

void RoomsCollection::clearRoomCacheExceptActiveRoom(int32_t activeRoomId) { clearCachedItemsExceptId(activeRoomId); }

// ---- visited rooms ----

void VisitorRoomsCollection::applyPermissions(models::RoomModel& room) {
    auto permissions = room.permissions();
    if (!permissions) return;
    permissions->setEditItemPositiontAllowed(false);
    permissions->setDropIsoItemInRoomAllowed(false);
    permissions->setSavePetPositionAllowed(false);
    permissions->setMapAccessAllowed(false);
    permissions->setRideAccessAllowed(false);
    permissions->setPanZoomAllowed(false);
}

// A bare room record always builds anew; without its contents it adds
// nothing, as a room entry without them.
void VisitorRoomsCollection::addOrUpdateRoomFromPRoom(const std::shared_ptr<records::IPRoom>& room,
                                                      bool includesItemData) {
    if (!room || !includesItemData) return;
    auto held = roomModelById(room->getId());
    auto model = held ? held : std::make_shared<models::RoomModel>();
    model->setDataByPRoom(room, true);
    takeLoadedRoom(model, !held);
}

}  // namespace services::modelService::collections
