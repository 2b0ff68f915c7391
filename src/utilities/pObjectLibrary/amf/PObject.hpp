/*
 * Forms the root of the library's records by joining the platform's Record to the IPObject
 * interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

#define TUMLET_MEMBERS_PObject(X) \
    TUMLET_MEMBERS_IPObject(X)

namespace utilities::pObjectLibrary::amf {

class PObject : public ::platform::reflect::Record, public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    // The root macro takes no parent record, unlike TUMLET_RECORD in the derived classes.
    TUMLET_ROOT_RECORD(PObject, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PObject)
};

}  // namespace utilities::pObjectLibrary::amf
