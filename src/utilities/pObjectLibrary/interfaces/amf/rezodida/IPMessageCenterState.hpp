/*
 * Declares an interface on IPObject that carries a single whole number, unread. IPRezodidaState
 * has a member of the same name, but the two interfaces do not derive from each other.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPMessageCenterState(X) \
    X(FIELD, INT, unread, Unread)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPMessageCenterState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPMessageCenterState, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPMessageCenterState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
