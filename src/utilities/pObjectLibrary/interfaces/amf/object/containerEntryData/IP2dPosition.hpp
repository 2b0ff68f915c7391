/*
 * Places a container entry on a plane with two integer coordinates and lets callers copy it
 * through the interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntryData.hpp"


#define TUMLET_MEMBERS_IP2dPosition(X) \
    X(FIELD, INT, posX, PosX) \
    X(FIELD, INT, posY, PosY)

namespace utilities::pObjectLibrary::interfaces::amf::object::containerEntryData {

// clone returns a shared_ptr to this exact type, and shared_ptr results are not covariant, so one
// class cannot implement both this clone and the one in IPIsoPosition.
class IP2dPosition : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData {
    TUMLET_INTERFACE(IP2dPosition, ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.containerEntryData", TUMLET_MEMBERS_IP2dPosition)
    virtual std::shared_ptr<IP2dPosition> clone() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::containerEntryData
