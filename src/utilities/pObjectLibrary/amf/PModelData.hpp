/*
 * Declares a PObject record that takes its fields from the member list of IPModelData.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPModelData.hpp"

#define TUMLET_MEMBERS_PModelData(X) \
    TUMLET_MEMBERS_IPModelData(X)

namespace utilities::pObjectLibrary::amf {

// The interface is a virtual base, so a subclass that inherits it virtually again still holds one
// copy.
class PModelData : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPModelData {
    TUMLET_RECORD(PModelData, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::IPModelData, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PModelData)
};

}  // namespace utilities::pObjectLibrary::amf
