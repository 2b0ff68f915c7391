/*
 * Introduces a type of its own under IPModelData and adds no members to it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"


// The macro name ignores the namespace, so it has to stay unique across all headers that are
// included together.
#define TUMLET_MEMBERS_IPStateChanger(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration {

class IPStateChanger : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_INTERFACE(IPStateChanger, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration", TUMLET_MEMBERS_IPStateChanger)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration
