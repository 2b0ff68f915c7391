/*
 * Describes a room offered as a product, with its name, place, size, type, price, icon and whether
 * it is allowed.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

// location, size and roomType are INT codes or amounts with no unit or enum given here. The icon
// refers to the IPIcon interface, not to the PIcon class.
#define TUMLET_MEMBERS_IPRoomProduct(X) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, INT, location, Location) \
    X(FIELD, INT, size, Size) \
    X(FIELD, INT, roomType, RoomType) \
    X(FIELD, INT, price, Price) \
    X(FIELD, BOOL, allowed, Allowed) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::genericMap {

class IPRoomProduct : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPRoomProduct, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.genericMap", TUMLET_MEMBERS_IPRoomProduct)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::genericMap
