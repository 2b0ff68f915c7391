/*
 * Defines a list record on top of PObject that implements IPUserList and holds its entries in one
 * array.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPUserList.hpp"

#define TUMLET_MEMBERS_PUserList(X) \
    TUMLET_MEMBERS_IPUserList(X)

namespace utilities::pObjectLibrary::amf::object::modelService {

class PUserList : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPUserList {
    // The constructor creates the array, so contents_ is not null on a new list, and two lists do
    // not share one array.
    TUMLET_RECORD(PUserList, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPUserList, "com.pomarly.utilities.pObjectLibrary.amf.object.modelService", TUMLET_MEMBERS_PUserList)
    PUserList() { contents_ = std::make_shared<::platform::base::Array>(); }
};

}  // namespace utilities::pObjectLibrary::amf::object::modelService
