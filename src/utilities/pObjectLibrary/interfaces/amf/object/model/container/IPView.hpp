/*
 * Represents a view as a lockable container that carries both its descriptor and the descriptor's
 * id.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {
// This is the staticData::modelDescriptor type, distinct from the IPViewDescriptor in
// object::descriptors.
class IPViewDescriptor;
}

// descriptor and descriptorId are separate entries, so code that replaces one must see that the
// other still matches it.
#define TUMLET_MEMBERS_IPView(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPViewDescriptor), descriptor, Descriptor) \
    X(FIELD, BOOL, locked, Locked)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPView : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPView, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPView)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
