/*
 * Defines a decorating property with the members listed by IPDispenser and a dictionary key that
 * is the same for every instance.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPDispenser.hpp"

#define TUMLET_MEMBERS_PDispenser(X) \
    TUMLET_MEMBERS_IPDispenser(X)

namespace utilities::pObjectLibrary::amf::decoration {

// Because the key does not vary by object, two dispensers cannot be told apart by it.
class PDispenser : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPDispenser {
    TUMLET_RECORD(PDispenser, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPDispenser, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PDispenser)
    std::string getDictionaryKey() const { return "IPDispenser"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
