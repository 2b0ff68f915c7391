/*
 * Defines a decorating property with the members listed by IPStateChanger and a key naming that
 * interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPStateChanger.hpp"

#define TUMLET_MEMBERS_PStateChanger(X) \
    TUMLET_MEMBERS_IPStateChanger(X)

namespace utilities::pObjectLibrary::amf::decoration {

// The key reads no member, so it is the same whether or not the record has been filled in, and
// callers may ask for it at any time.
class PStateChanger : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPStateChanger {
    TUMLET_RECORD(PStateChanger, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPStateChanger, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PStateChanger)
    std::string getDictionaryKey() const { return "IPStateChanger"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
