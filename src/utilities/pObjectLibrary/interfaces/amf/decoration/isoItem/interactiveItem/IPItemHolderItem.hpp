/*
 * Adds a distinct type below IPPetHolderItem without new members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPPetHolderItem.hpp"


#define TUMLET_MEMBERS_IPItemHolderItem(X)

namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem {

// Each of these objects also passes as an IPPetHolderItem, so code that picks a branch by type
// must test for this type first, or the broader test will catch it.
class IPItemHolderItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem {
    TUMLET_INTERFACE(IPItemHolderItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_IPItemHolderItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem
