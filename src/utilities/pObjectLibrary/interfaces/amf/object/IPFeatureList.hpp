/*
 * Wraps a list in a record of its own, so that a set of features can be passed as one IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// LIST names no element type, so the compiler cannot check what is put in contents.
#define TUMLET_MEMBERS_IPFeatureList(X) \
    X(FIELD, LIST, contents, Contents)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPFeatureList : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPFeatureList, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPFeatureList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
