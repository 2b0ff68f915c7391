/*
 * Defines a decorating property with the members listed by IPSound and a dictionary key fixed for
 * the class.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPSound.hpp"

#define TUMLET_MEMBERS_PSound(X) \
    TUMLET_MEMBERS_IPSound(X)

namespace utilities::pObjectLibrary::amf::decoration {

// A subclass that does not define its own getDictionaryKey would inherit "IPSound" and share this
// class's key.
class PSound : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPSound {
    TUMLET_RECORD(PSound, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPSound, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PSound)
    std::string getDictionaryKey() const { return "IPSound"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
