/*
 * Defines the user record as a PContainer implementing IPUser, and is the base that LocalDBPUser
 * extends with its own fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

// PNPC expands the same IPUser list without deriving from this class, so a change to that list
// affects PUser, LocalDBPUser and PNPC together.
#define TUMLET_MEMBERS_PUser(X) \
    TUMLET_MEMBERS_IPUser(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

class PUser : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser {
    TUMLET_RECORD(PUser, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PUser)
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
