/*
 * Wraps a list of users in a record that can be passed as one IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// This contents belongs to a plain IPObject, not an IPContainer, so there is no properties list
// beside it.
#define TUMLET_MEMBERS_IPUserList(X) \
    X(FIELD, LIST, contents, Contents)

namespace utilities::pObjectLibrary::interfaces::amf::object::modelService {

class IPUserList : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPUserList, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.modelService", TUMLET_MEMBERS_IPUserList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::modelService
