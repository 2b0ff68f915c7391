/*
 * Declares the descriptor interface of a view: a number, a name and a price on top of what
 * IPModelDescriptor gives. The price is the one NUM member among the descriptors; the item's
 * amounts are INT, so code handling both meets two number types.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPModelDescriptor.hpp"


#define TUMLET_MEMBERS_IPViewDescriptor(X) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, NUM, price, Price)

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {

class IPViewDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor {
    TUMLET_INTERFACE(IPViewDescriptor, ::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPModelDescriptor, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.staticData.modelDescriptor", TUMLET_MEMBERS_IPViewDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor
