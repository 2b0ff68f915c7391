/*
 * Declares the common base of the item, medallion and view descriptors, which inherit its
 * properties list. That member is marked FIELD_XSET, not FIELD, so its row must not be rewritten
 * as a plain field.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPModelDescriptor(X) \
    X(FIELD_XSET, LIST, properties, Properties)

namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor {

class IPModelDescriptor : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPModelDescriptor, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.staticData.modelDescriptor", TUMLET_MEMBERS_IPModelDescriptor)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor
