/*
 * Gives positioned-entry records one shared interface type, so code can hold an IP2dPosition or an
 * IPIsoPosition through the same base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// The empty list must still be defined, because TUMLET_INTERFACE below takes its name as an
// argument.
#define TUMLET_MEMBERS_IPContainerEntryData(X)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPContainerEntryData : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPContainerEntryData, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPContainerEntryData)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
