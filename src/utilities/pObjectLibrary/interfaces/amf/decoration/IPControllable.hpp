/*
 * Gives a kind of IPModelData its own type without adding a member.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// Empty but required, because TUMLET_INTERFACE takes the list by name; a first member needs a
// backslash here and an X entry below.
#define TUMLET_MEMBERS_IPControllable(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPControllable : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPControllable, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPControllable)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
