/*
 * Keeps the room and map ids of the quest park and announces room switches through the model
 * service. The room type gates the stored ids: for another type the getters give -1 and setMapId
 * does nothing.
 */
#include "services/modelService/models/MapModel.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/MapModelEvent.hpp"

namespace services::modelService::models {

namespace {
bool isQuestPark(const std::string& roomType) { return roomType == events::MapModelEvent::ROOM_TYPE_QUEST_PARK; }
}  // namespace

// Only the quest park's ids are kept; every switch is announced, whatever
// the room type.
void MapModel::switchRoom(int32_t newRoomId, int32_t newMapId, const std::string& roomType,
                          const std::string& eventSourceType) {
    // Stored before the service is looked up, so the ids are kept even when no service exists to
    // announce them.
    if (isQuestPark(roomType)) {
        roomId = newRoomId;
        mapId = newMapId;
    }
    auto* service = ModelService::getInstance();
    if (!service) return;
    // The event holds the model only while something owns it.
    auto owner = weak_from_this().lock();
    // Shares the owner's reference count while pointing at the interface; without an owner the
    // event carries null.
    std::shared_ptr<interfaces::IMapModel> self = owner ? std::shared_ptr<interfaces::IMapModel>(owner, this) : nullptr;
    // Passes the arguments, not the stored ids, so listeners also get the ids of other room types.
    service->proxyDispatchEvent(std::make_shared<events::MapModelEvent>(
        service->coreRef(), service->serviceName(), events::MapModelEvent::TYPE_SWITCH_ROOM, std::move(self),
        newRoomId, newMapId, roomType, eventSourceType));
}

int32_t MapModel::getRoomId(const std::string& roomType) const { return isQuestPark(roomType) ? roomId : -1; }

int32_t MapModel::getMapId(const std::string& roomType) const { return isQuestPark(roomType) ? mapId : -1; }

void MapModel::setMapId(int32_t newMapId, const std::string& roomType) {
    if (isQuestPark(roomType)) mapId = newMapId;
}

}  // namespace services::modelService::models
