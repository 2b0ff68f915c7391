/*
 * Defines a decorating property with the members listed by IPGiftBoxNature and a constant
 * dictionary key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPGiftBoxNature.hpp"

#define TUMLET_MEMBERS_PGiftBoxNature(X) \
    TUMLET_MEMBERS_IPGiftBoxNature(X)

namespace utilities::pObjectLibrary::amf::decoration {

// The key is one undotted segment, "IPGiftBoxNature", because the class sits directly on
// DecoratingProperty; the interactive item classes build dotted keys from their parents instead.
class PGiftBoxNature : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPGiftBoxNature {
    TUMLET_RECORD(PGiftBoxNature, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPGiftBoxNature, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PGiftBoxNature)
    std::string getDictionaryKey() const { return "IPGiftBoxNature"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
