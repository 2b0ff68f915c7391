/*
 * Adds a distinct type below IPInteractiveItem without new members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPInteractiveItem.hpp"


#define TUMLET_MEMBERS_IPFunctionItem(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem {

// An implementation still has to provide what the chain brings in: action from IPInteractiveItem,
// and width, length and views from IPIsoItem. It is not an IPPetHolderItem, so it has no height.
class IPFunctionItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem {
    TUMLET_INTERFACE(IPFunctionItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_IPFunctionItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem
