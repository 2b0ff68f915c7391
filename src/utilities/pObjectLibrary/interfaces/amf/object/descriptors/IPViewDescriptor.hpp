/*
 * Provides a field-free base type for view descriptors in the descriptors namespace.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPViewDescriptor(X)

namespace utilities::pObjectLibrary::interfaces::amf::object::descriptors {

// Another IPViewDescriptor is declared in staticData::modelDescriptor, and IPView refers to that
// one; qualify the name where both are visible.
class IPViewDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPViewDescriptor, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.descriptors", TUMLET_MEMBERS_IPViewDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::descriptors
