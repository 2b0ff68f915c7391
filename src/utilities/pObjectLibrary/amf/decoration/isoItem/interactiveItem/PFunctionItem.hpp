/*
 * Defines an interactive item with the members listed by IPFunctionItem, and extends its parent's
 * dictionary key with one more segment.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPFunctionItem.hpp"

#define TUMLET_MEMBERS_PFunctionItem(X) \
    TUMLET_MEMBERS_IPFunctionItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// The key comes out as "IPIsoItem.IPInteractiveItem.IPFunctionItem". It branches off beside
// PPetHolderItem, so it has three segments and no pet holder part, and a search for keys
// containing that part will not find it.
class PFunctionItem : public ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PInteractiveItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPFunctionItem {
    TUMLET_RECORD(PFunctionItem, ::utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::PInteractiveItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPFunctionItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_PFunctionItem)
    std::string getDictionaryKey() const { return PInteractiveItem::getDictionaryKey() + ".IPFunctionItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
