/*
 * Defines a reflected record for a feature list, built from the members of IPFeatureList; it is a
 * PObject in its own right and not a bare array, so it can be referenced like other records.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPFeatureList.hpp"

#define TUMLET_MEMBERS_PFeatureList(X) \
    TUMLET_MEMBERS_IPFeatureList(X)

namespace utilities::pObjectLibrary::amf::object {

class PFeatureList : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPFeatureList {
    TUMLET_RECORD(PFeatureList, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPFeatureList, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PFeatureList)
};

}  // namespace utilities::pObjectLibrary::amf::object
