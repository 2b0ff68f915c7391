/*
 * Defines the base record for data attached to a container entry: P2dPosition and PIsoPosition
 * derive from it, and PContainerEntry takes and returns such objects through IPContainerEntryData,
 * so a further kind of entry data can extend this class.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntryData.hpp"

#define TUMLET_MEMBERS_PContainerEntryData(X) \
    TUMLET_MEMBERS_IPContainerEntryData(X)

namespace utilities::pObjectLibrary::amf::object {

class PContainerEntryData : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData {
    TUMLET_RECORD(PContainerEntryData, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PContainerEntryData)
};

}  // namespace utilities::pObjectLibrary::amf::object
