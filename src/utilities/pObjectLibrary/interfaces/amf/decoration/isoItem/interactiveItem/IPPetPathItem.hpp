/*
 * Adds a distinct type below IPPetHolderItem without new members, beside IPItemHolderItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPPetHolderItem.hpp"


#define TUMLET_MEMBERS_IPPetPathItem(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem {

// It inherits the height list, the action text and the item dimensions. A cast to IPItemHolderItem
// does not follow from this type, since both merely share a base.
class IPPetPathItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem {
    TUMLET_INTERFACE(IPPetPathItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_IPPetPathItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem
