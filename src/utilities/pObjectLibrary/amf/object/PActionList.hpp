/*
 * Defines a reflected record whose member list is forwarded unchanged from IPActionList, so a
 * member is added or removed in the interface's macro and reaches this class through the list
 * handed to TUMLET_RECORD.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPActionList.hpp"

#define TUMLET_MEMBERS_PActionList(X) \
    TUMLET_MEMBERS_IPActionList(X)

namespace utilities::pObjectLibrary::amf::object {

class PActionList : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPActionList {
    TUMLET_RECORD(PActionList, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPActionList, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PActionList)
};

}  // namespace utilities::pObjectLibrary::amf::object
