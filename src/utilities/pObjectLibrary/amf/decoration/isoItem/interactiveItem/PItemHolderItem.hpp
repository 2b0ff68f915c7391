/*
 * Defines a pet holder item that adds the members listed by IPItemHolderItem and a further key
 * segment.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPItemHolderItem.hpp"

#define TUMLET_MEMBERS_PItemHolderItem(X) \
    TUMLET_MEMBERS_IPItemHolderItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// The key grows one step per level of inheritance: "IPIsoItem", then ".IPInteractiveItem",
// ".IPPetHolderItem" and ".IPItemHolderItem". A prefix match on the pet holder's key therefore
// matches this class as well.
class PItemHolderItem : public ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PPetHolderItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPItemHolderItem {
    TUMLET_RECORD(PItemHolderItem, ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PPetHolderItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPItemHolderItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_PItemHolderItem)
    std::string getDictionaryKey() const { return PPetHolderItem::getDictionaryKey() + ".IPItemHolderItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
