/*
 * Gives a container the identity of an item, so an item can itself hold contents and properties.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


// The three ids are separate values of the same INT type, so the compiler will not catch one
// passed in place of another.
#define TUMLET_MEMBERS_IPItem(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, INT, descriptorId, DescriptorId) \
    X(FIELD, INT, instanceId, InstanceId)

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {

class IPItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPItem, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model.container", TUMLET_MEMBERS_IPItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model::container
