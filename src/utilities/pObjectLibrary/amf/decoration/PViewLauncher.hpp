/*
 * Defines a decorating property with the members listed by IPViewLauncher and a constant
 * dictionary key.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/IPViewLauncher.hpp"

#define TUMLET_MEMBERS_PViewLauncher(X) \
    TUMLET_MEMBERS_IPViewLauncher(X)

namespace utilities::pObjectLibrary::amf::decoration {

// The key is returned as a new string on each call, so a caller may keep or alter its copy without
// affecting this object or later calls.
class PViewLauncher : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::IPViewLauncher {
    TUMLET_RECORD(PViewLauncher, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::IPViewLauncher, "com.pomarly.utilities.pObjectLibrary.amf.decoration", TUMLET_MEMBERS_PViewLauncher)
    std::string getDictionaryKey() const { return "IPViewLauncher"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration
