/*
 * Defines the pet record as a PContainer implementing IPPet, and serves as the base that
 * LocalDBPPet extends with its own fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPet.hpp"

// A change to IPPet's list alters this class and, through inheritance, LocalDBPPet as well, so
// check both when editing it.
#define TUMLET_MEMBERS_PPet(X) \
    TUMLET_MEMBERS_IPPet(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

class PPet : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet {
    TUMLET_RECORD(PPet, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PPet)
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
