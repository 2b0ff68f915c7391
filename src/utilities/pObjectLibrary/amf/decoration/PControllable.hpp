/*
 * Defines a decorating property with the members listed by IPControllable, identified by a
 * constant dictionary key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPControllable.hpp"

#define TUMLET_MEMBERS_PControllable(X) \
    TUMLET_MEMBERS_IPControllable(X)

namespace utilities::pObjectLibrary::amf::decoration {

// The key is a literal that does not follow a rename of the interface, so code that looks up
// "IPControllable" depends on this exact spelling.
class PControllable : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPControllable {
    TUMLET_RECORD(PControllable, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPControllable, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PControllable)
    std::string getDictionaryKey() const { return "IPControllable"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
