/*
 * Copies raw static item data into a reflected record. The caller hands populateFromObject an id
 * and a loosely typed value, and the method files five entries under property names that differ in
 * places from the source keys. The declared members come whole from the interface list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PModelDescriptor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPItemDescriptor.hpp"

#define TUMLET_MEMBERS_PItemDescriptor(X) \
    TUMLET_MEMBERS_IPItemDescriptor(X)

namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {

class PItemDescriptor : public ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPItemDescriptor {
    TUMLET_RECORD(PItemDescriptor, ::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PModelDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPItemDescriptor, "com.pomarly.utilities.pObjectLibrary.amf.staticData.modelDescriptor", TUMLET_MEMBERS_PItemDescriptor)
    // Fills the descriptor from a plain object of the static item data.
    void populateFromObject(int32_t id, const ::platform::base::Value& data);
};

inline void PItemDescriptor::populateFromObject(int32_t id, const ::platform::base::Value& data) {
    // The id comes from the argument; it is not read from data.
    setDescriptorId(id);
    // Source keys are not the property names: itemType_DbId becomes itemTypeId here, and SKU
    // becomes sku on the next line.
    setProperty("itemTypeId", data.get("itemType_DbId"));
    setProperty("sku", data.get("SKU"));
    setProperty("name", data.get("name"));
    setProperty("description", data.get("description"));
    setProperty("value", data.get("value"));
}

}  // namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor
