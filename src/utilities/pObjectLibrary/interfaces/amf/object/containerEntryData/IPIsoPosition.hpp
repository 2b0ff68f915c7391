/*
 * Places a container entry by three integer coordinates, a stacking order and a rotation state,
 * and can be cloned through the interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntryData.hpp"


#define TUMLET_MEMBERS_IPIsoPosition(X) \
    X(FIELD, INT, posX, PosX) \
    X(FIELD, INT, posY, PosY) \
    X(FIELD, INT, posZ, PosZ) \
    X(FIELD, INT, stackOrder, StackOrder) \
    X(FIELD, INT, rotationState, RotationState)

namespace utilities::pObjectLibrary::interfaces::amf::object::containerEntryData {

// Although posX and posY also appear in IP2dPosition, the two types are siblings: a pointer to one
// does not convert to the other, and code that accepts both must take IPContainerEntryData.
class IPIsoPosition : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData {
    TUMLET_INTERFACE(IPIsoPosition, ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.containerEntryData", TUMLET_MEMBERS_IPIsoPosition)
    virtual std::shared_ptr<IPIsoPosition> clone() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::containerEntryData
