/*
 * Reports what happened to a room, with the identifier naming the change and the room model
 * attached where there is one.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IRooms.hpp"

namespace services::modelService::events {

// A room was loaded or changed, or a load failed (no room then).
class RoomCollectionEvent : public platform::events::ClonedEvent<RoomCollectionEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::RoomCollectionEvent";
    static constexpr const char* ROOM_READY = "ROOM_READY";
    static constexpr const char* ROOM_UPDATED = "ROOM_UPDATED";
    static constexpr const char* ROOM_FAILED = "ROOM_FAILED";
    static constexpr const char* ROOM_ADDED = "ROOM_ADDED";
    static constexpr const char* ROOM_REMOVED = "ROOM_REMOVED";
    static constexpr const char* ROOM_RELOAD = "ROOM_RELOAD";

    // The base target is null even when a room is given, so listeners must use roomModel().
    // Leaving the argument out stores a null pointer, as for a failed load, so check it before
    // use.
    RoomCollectionEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                        interfaces::IRoomModelPtr roomModel = nullptr)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), nullptr),
          roomModel_(std::move(roomModel)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const interfaces::IRoomModelPtr& roomModel() const { return roomModel_; }

private:
    interfaces::IRoomModelPtr roomModel_;
};

}  // namespace services::modelService::events
