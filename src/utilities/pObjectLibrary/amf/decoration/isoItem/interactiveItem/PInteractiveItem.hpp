/*
 * Defines the common base of the interactive items, an iso item with the members listed by
 * IPInteractiveItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/PIsoItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPInteractiveItem.hpp"

#define TUMLET_MEMBERS_PInteractiveItem(X) \
    TUMLET_MEMBERS_IPInteractiveItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// The key joins the parent's key and this interface's name with a dot, giving
// "IPIsoItem.IPInteractiveItem". The parent call is qualified because an unqualified one would
// call this same method again without end.
class PInteractiveItem : public ::utilities::pObjectLibrary::amf::decoration::isoItem::PIsoItem, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem {
    TUMLET_RECORD(PInteractiveItem, ::utilities::pObjectLibrary::amf::decoration::isoItem::PIsoItem, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::interactiveItem::IPInteractiveItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem.interactiveItem", TUMLET_MEMBERS_PInteractiveItem)
    std::string getDictionaryKey() const { return PIsoItem::getDictionaryKey() + ".IPInteractiveItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
