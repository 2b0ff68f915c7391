/*
 * Declares the descriptor interface of an item, adding its identity, texts, amounts and two flags
 * to the properties list that comes from IPModelDescriptor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPModelDescriptor.hpp"


// The base has no descriptorId, so this list brings its own, as the medallion and view descriptors
// do. Both value and discount are INT, while the price in IPViewDescriptor is NUM.
#define TUMLET_MEMBERS_IPItemDescriptor(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, itemTypeId, ItemTypeId) \
    X(FIELD, TEXT, sku, Sku) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, TEXT, indefiniteArticle, IndefiniteArticle) \
    X(FIELD, INT, discount, Discount) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, INT, value, Value) \
    X(FIELD, BOOL, sendable, Sendable) \
    X(FIELD, BOOL, sellable, Sellable)

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {

class IPItemDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor {
    TUMLET_INTERFACE(IPItemDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.staticData.modelDescriptor", TUMLET_MEMBERS_IPItemDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor
