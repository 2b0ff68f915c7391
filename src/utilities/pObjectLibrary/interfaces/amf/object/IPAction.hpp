/*
 * Describes an action by name, descriptor id, description, icon and a locked flag.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::object {
class PIcon;
}

// locked is plain data: nothing in this interface stops use of a locked action, so the caller has
// to test it. The icon is a PIcon, for which the declaration above is enough.
#define TUMLET_MEMBERS_IPAction(X) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, BOOL, locked, Locked) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPAction : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPAction, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPAction)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
