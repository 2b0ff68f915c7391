/*
 * Links a medallion's descriptor id to the inventory item that goes with it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"

namespace utilities::pObjectLibrary::amf::object::model {
// This is the class PInventoryItem from amf::object::model, not the interface IPInventoryItem in
// this header's own namespace. Code that reads the item's members must include the header that
// defines it.
class PInventoryItem;
}

#define TUMLET_MEMBERS_IPMedallion(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::model::PInventoryItem), inventoryItem, InventoryItem)

namespace utilities::pObjectLibrary::interfaces::amf::object::model {

class IPMedallion : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPMedallion, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model", TUMLET_MEMBERS_IPMedallion)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model
