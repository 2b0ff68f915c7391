/*
 * Defines an inventory item record from the members of IPInventoryItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPInventoryItem.hpp"

#define TUMLET_MEMBERS_PInventoryItem(X) \
    TUMLET_MEMBERS_IPInventoryItem(X)

namespace utilities::pObjectLibrary::amf::object::model {

// It extends PModel directly and is not a PContainer, so it has no typed property lookup of its
// own, and a container entry holding one returns nullptr from getEntryProperty unless its
// interface is also an IPContainer.
class PInventoryItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem {
    TUMLET_RECORD(PInventoryItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPInventoryItem, "com.pomarly.utilities.pObjectLibrary.amf.object.model", TUMLET_MEMBERS_PInventoryItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::model
