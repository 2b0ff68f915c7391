/*
 * Describes a door between rooms by its skin and the room it leads to.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// The destination is an integer id rather than a reference to an IPRoom, so following a door means
// finding the room with that id.
#define TUMLET_MEMBERS_IPRoomDoor(X) \
    X(FIELD, INT, skinId, SkinId) \
    X(FIELD, INT, dstRoomId, DstRoomId)

namespace utilities::pObjectLibrary::interfaces::amf::object::model {

class IPRoomDoor : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPRoomDoor, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model", TUMLET_MEMBERS_IPRoomDoor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model
