/*
 * Defines a pet holder item that adds the members listed by IPPetPathItem and ends its dictionary
 * key with that name.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPPetPathItem.hpp"

#define TUMLET_MEMBERS_PPetPathItem(X) \
    TUMLET_MEMBERS_IPPetPathItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// The full key is "IPIsoItem.IPInteractiveItem.IPPetHolderItem.IPPetPathItem". It differs from
// PItemHolderItem's key only in the last segment, so code that tells the two siblings apart must
// compare the whole key.
class PPetPathItem : public ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PPetHolderItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetPathItem {
    TUMLET_RECORD(PPetPathItem, ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PPetHolderItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetPathItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_PPetPathItem)
    std::string getDictionaryKey() const { return PPetHolderItem::getDictionaryKey() + ".IPPetPathItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
