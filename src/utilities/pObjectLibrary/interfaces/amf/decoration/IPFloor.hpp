/*
 * Defines a floor type directly on IPObject, with no members of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPFloor(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

// The base is IPObject and not IPModelData, so a floor does not convert to IPModelData as IPColour
// or IPSound does.
class IPFloor : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFloor, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPFloor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
