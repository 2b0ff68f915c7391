/*
 * Defines a decorating property with the members listed by IPColour and a fixed dictionary key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPColour.hpp"

#define TUMLET_MEMBERS_PColour(X) \
    TUMLET_MEMBERS_IPColour(X)

namespace utilities::pObjectLibrary::amf::decoration {

// The key returned below is the interface's name, IPColour, not the class name PColour, so a
// lookup by the class name would not match it.
class PColour : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPColour {
    TUMLET_RECORD(PColour, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPColour, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PColour)
    std::string getDictionaryKey() const { return "IPColour"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
