/*
 * Defines the room record, a PContainer implementing IPRoom, and lets a room hand out newly made
 * doors through the IPRoomDoor interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"

#define TUMLET_MEMBERS_PRoom(X) \
    TUMLET_MEMBERS_IPRoom(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

class PRoom : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPRoom {
    TUMLET_RECORD(PRoom, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPRoom, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PRoom)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> getBlankRoomDoor() const;
};

// Defined in a header, so it must stay inline; otherwise each source file including it would emit
// its own definition and linking would fail.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor> PRoom::getBlankRoomDoor() const {
    // Two calls give two separate doors. The room keeps no pointer to them, so a door lives as
    // long as the caller holds it. Converting to the interface needs the full PRoomDoor
    // definition, hence its include.
    return std::make_shared<::utilities::pObjectLibrary::amf::object::model::PRoomDoor>();
}

}  // namespace utilities::pObjectLibrary::amf::object::model::container
