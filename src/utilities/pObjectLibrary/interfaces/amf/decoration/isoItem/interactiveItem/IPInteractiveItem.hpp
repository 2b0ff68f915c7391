/*
 * Adds an action text to IPIsoItem and is the point where function items and pet holder items
 * branch off.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/IPIsoItem.hpp"


// A member added here reaches IPFunctionItem and IPPetHolderItem, and through the latter also
// IPItemHolderItem and IPPetPathItem.
#define TUMLET_MEMBERS_IPInteractiveItem(X) \
    X(FIELD, TEXT, action, Action)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem {

class IPInteractiveItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::IPIsoItem {
    TUMLET_INTERFACE(IPInteractiveItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::IPIsoItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_IPInteractiveItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem
