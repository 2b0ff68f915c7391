/*
 * Extends IPInteractiveItem with a list named height and is the base of the item holder and pet
 * path interfaces.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPInteractiveItem.hpp"


// height is a LIST, unlike the single INT width and length from IPIsoItem, so it cannot be used
// directly as a third dimension; a user must pick an entry and allow for an empty list.
#define TUMLET_MEMBERS_IPPetHolderItem(X) \
    X(FIELD, LIST, height, Height)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem {

class IPPetHolderItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem {
    TUMLET_INTERFACE(IPPetHolderItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_IPPetHolderItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem
