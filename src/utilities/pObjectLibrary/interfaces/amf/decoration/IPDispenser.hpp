/*
 * Adds a separate type under IPModelData, with no members beyond the inherited ones.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


#define TUMLET_MEMBERS_IPDispenser(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

// Since no member sets it apart, code can recognise this kind by its type alone, not by a value it
// holds.
class IPDispenser : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPDispenser, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPDispenser)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
