/*
 * Gives an item its width, length and number-valued views, and is the root of the interactive item
 * interfaces.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// All three are INT with no range stated, so zero and negative values can be represented and a
// user must allow for them.
#define TUMLET_MEMBERS_IPIsoItem(X) \
    X(FIELD, INT, width, Width) \
    X(FIELD, INT, length, Length) \
    X(FIELD, INT, views, Views)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem {

class IPIsoItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPIsoItem, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem", TUMLET_MEMBERS_IPIsoItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem
