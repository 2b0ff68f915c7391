/*
 * Acts as a container that also remembers which room is active.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


// The active room is kept by id, not by reference, so changing rooms means storing another id and
// reading it means a lookup by that id.
#define TUMLET_MEMBERS_IPMap(X) \
    X(FIELD, INT, activeRoomId, ActiveRoomId)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPMap : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPMap, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPMap)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
