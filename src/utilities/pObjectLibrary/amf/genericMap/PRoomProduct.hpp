/*
 * Declares a reflected class directly on PObject, with IPRoomProduct supplying its member list and
 * the record macro its body.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/genericMap/IPRoomProduct.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

// Changing the interface's list changes this class as well, so code that uses the affected members
// must be checked with it.
#define TUMLET_MEMBERS_PRoomProduct(X) \
    TUMLET_MEMBERS_IPRoomProduct(X)

namespace utilities::pObjectLibrary::amf::genericMap {

class PRoomProduct : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::genericMap::IPRoomProduct {
    TUMLET_RECORD(PRoomProduct, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::genericMap::IPRoomProduct, "com.pomarly.utilities.pObjectLibrary.amf.genericMap", TUMLET_MEMBERS_PRoomProduct)
};

}  // namespace utilities::pObjectLibrary::amf::genericMap
