/*
 * Represents a room as a container with a type, a size, a name and a zoom, and hands out blank
 * doors for callers to fill in.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model {
// A declaration suffices for the shared_ptr return type below; callers that fill in a door include
// IPRoomDoor.hpp.
class IPRoomDoor;
}

#define TUMLET_MEMBERS_IPRoom(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, roomType, RoomType) \
    X(FIELD, INT, sizeX, SizeX) \
    X(FIELD, INT, sizeY, SizeY) \
    X(FIELD, TEXT, roomName, RoomName) \
    X(FIELD, INT, zoom, Zoom)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

// Because getBlankRoomDoor is const and does not register the door, a caller that wants to keep it
// must store it itself.
class IPRoom : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPRoom, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPRoom)
    // A new, empty door; the room does not keep it.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> getBlankRoomDoor() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
