/*
 * Describes a room switch by the map model, the room and map ids, the room type and the source of
 * the switch. The values are fixed at construction and can only be read afterwards.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IMapModel.hpp"

namespace services::modelService::events {

// "TYPE_SWITCH_ROOM": the member switched rooms; the map model is the
// vornTarget.
class MapModelEvent : public platform::events::ClonedEvent<MapModelEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::MapModelEvent";
    static constexpr const char* TYPE_SWITCH_ROOM = "TYPE_SWITCH_ROOM";
    // The ROOM_TYPE_ names are meant for roomType and the SOURCE_ names for eventSourceType. Both
    // are plain strings that the constructor stores without checking.
    static constexpr const char* ROOM_TYPE_MY_ROOM = "ROOM_TYPE_MY_ROOM";
    static constexpr const char* ROOM_TYPE_CLUBHOUSE = "ROOM_TYPE_CLUBHOUSE";
    static constexpr const char* ROOM_TYPE_QUEST_PARK = "ROOM_TYPE_QUEST_PARK";
    static constexpr const char* SOURCE_MAP = "SOURCE_MAP";
    static constexpr const char* SOURCE_ROOM = "SOURCE_ROOM";
    static constexpr const char* SOURCE_QUEST_SERVICE = "SOURCE_QUEST_SERVICE";

    // The ids are neighbours of the same type, as are the two closing strings, so swapped
    // arguments still compile: keep the order roomId, mapId, roomType, eventSourceType. The base
    // copies the map model pointer before mapModel_ takes it over, since bases are initialised
    // ahead of members.
    MapModelEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                  std::shared_ptr<interfaces::IMapModel> mapModel, int32_t roomId, int32_t mapId, std::string roomType,
                  std::string eventSourceType)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(mapModel)),
          mapModel_(std::move(mapModel)),
          roomId_(roomId),
          mapId_(mapId),
          roomType_(std::move(roomType)),
          eventSourceType_(std::move(eventSourceType)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::shared_ptr<interfaces::IMapModel>& mapModel() const { return mapModel_; }
    int32_t roomId() const { return roomId_; }
    int32_t mapId() const { return mapId_; }
    const std::string& roomType() const { return roomType_; }
    const std::string& eventSourceType() const { return eventSourceType_; }

private:
    std::shared_ptr<interfaces::IMapModel> mapModel_;
    // Neither id has a default or a range check; they hold exactly what the sender passed.
    int32_t roomId_;
    int32_t mapId_;
    std::string roomType_;
    std::string eventSourceType_;
};

}  // namespace services::modelService::events
