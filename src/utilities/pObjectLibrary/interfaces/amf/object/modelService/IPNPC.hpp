/*
 * Lets a non-player character stand wherever an IPUser is expected, adding no fields of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"


#define TUMLET_MEMBERS_IPNPC(X)

namespace utilities::pObjectLibrary::interfaces::amf::object::modelService {

// Code that must treat such a character differently has to test the type, because no field here
// tells it apart.
class IPNPC : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser {
    TUMLET_INTERFACE(IPNPC, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.modelService", TUMLET_MEMBERS_IPNPC)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::modelService
