/*
 * Defines a record carrying both the IPUser and the IPNPC member lists on top of PContainer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPNPC.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

// The two lists are expanded one after the other into a single class, so a name appearing in both
// would be declared twice.
#define TUMLET_MEMBERS_PNPC(X) \
    TUMLET_MEMBERS_IPUser(X) \
    TUMLET_MEMBERS_IPNPC(X)

namespace utilities::pObjectLibrary::amf::object::modelService {

// Not derived from PUser, so a cast to PUser fails even though the user members are present here.
class PNPC : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC {
    TUMLET_RECORD(PNPC, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC, "com.pomarly.utilities.pObjectLibrary.amf.object.modelService", TUMLET_MEMBERS_PNPC)
};

}  // namespace utilities::pObjectLibrary::amf::object::modelService
