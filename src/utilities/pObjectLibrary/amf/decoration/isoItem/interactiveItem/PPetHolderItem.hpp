/*
 * Defines an interactive item with the members listed by IPPetHolderItem, and serves as base for
 * PItemHolderItem and PPetPathItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPPetHolderItem.hpp"

#define TUMLET_MEMBERS_PPetHolderItem(X) \
    TUMLET_MEMBERS_IPPetHolderItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// The key is "IPIsoItem.IPInteractiveItem.IPPetHolderItem", and both subclasses start theirs with
// it. Changing the base class here would need the qualified call in the key method changed too, or
// the key would no longer mirror the inheritance.
class PPetHolderItem : public ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PInteractiveItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem {
    TUMLET_RECORD(PPetHolderItem, ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PInteractiveItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPPetHolderItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_PPetHolderItem)
    std::string getDictionaryKey() const { return PInteractiveItem::getDictionaryKey() + ".IPPetHolderItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
