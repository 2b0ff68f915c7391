/*
 * Represents a stack of one kind of inventory item, as a descriptor id and a quantity.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// The kind is held as an id, not a REF, so a caller that needs the descriptor must look it up by
// descriptorId.
#define TUMLET_MEMBERS_IPInventoryItem(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, quantity, Quantity)

namespace utilities::pObjectLibrary::interfaces::amf::object::model {

class IPInventoryItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPInventoryItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model", TUMLET_MEMBERS_IPInventoryItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model
