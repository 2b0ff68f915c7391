/*
 * Defines a decorating property with the members listed by IPFloor, and names it by interface in
 * its dictionary key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPFloor.hpp"

// The dictionary key is a plain method outside this list, so it is not among the members handed to
// X.
#define TUMLET_MEMBERS_PFloor(X) \
    TUMLET_MEMBERS_IPFloor(X)

namespace utilities::pObjectLibrary::amf::decoration {

class PFloor : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPFloor {
    TUMLET_RECORD(PFloor, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPFloor, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PFloor)
    std::string getDictionaryKey() const { return "IPFloor"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
