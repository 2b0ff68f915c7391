/*
 * Defines the concrete record behind the IPRoomDoor interface, with PModel as its base;
 * PRoom::getBlankRoomDoor() creates instances of it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPRoomDoor.hpp"

// Passes IPRoomDoor's own list straight on, so a member added to that interface list reaches this
// record without an edit here.
#define TUMLET_MEMBERS_PRoomDoor(X) \
    TUMLET_MEMBERS_IPRoomDoor(X)

namespace utilities::pObjectLibrary::amf::object::model {

class PRoomDoor : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor {
    TUMLET_RECORD(PRoomDoor, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPRoomDoor, "com.pomarly.utilities.pObjectLibrary.amf.object.model", TUMLET_MEMBERS_PRoomDoor)
};

}  // namespace utilities::pObjectLibrary::amf::object::model
