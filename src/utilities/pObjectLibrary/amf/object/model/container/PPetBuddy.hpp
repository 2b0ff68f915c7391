/*
 * Defines a record that is a PItem with the IPPetBuddy members added, so it can be used where a
 * PItem is expected.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPetBuddy.hpp"

#define TUMLET_MEMBERS_PPetBuddy(X) \
    TUMLET_MEMBERS_IPPetBuddy(X)

namespace utilities::pObjectLibrary::amf::object::model::container {

// PItem's constructor runs before this class's own part is built, so a new PPetBuddy starts with
// its id, descriptor id and instance id at -1.
class PPetBuddy : public ::utilities::pObjectLibrary::amf::object::model::container::PItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPetBuddy {
    TUMLET_RECORD(PPetBuddy, ::utilities::pObjectLibrary::amf::object::model::container::PItem, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPetBuddy, "com.pomarly.utilities.pObjectLibrary.amf.object.model.container", TUMLET_MEMBERS_PPetBuddy)
};

}  // namespace utilities::pObjectLibrary::amf::object::model::container
