/*
 * Interface that adds no members of its own to IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// Expands to nothing, but must stay defined because its name is passed to TUMLET_INTERFACE below.
#define TUMLET_MEMBERS_IPModelData(X)

namespace utilities::pObjectLibrary::interfaces::amf {

class IPModelData : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPModelData, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf", TUMLET_MEMBERS_IPModelData)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf
