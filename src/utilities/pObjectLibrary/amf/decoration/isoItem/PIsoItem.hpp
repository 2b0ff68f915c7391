/*
 * Defines the decorating property at the root of the iso item family, with the members listed by
 * IPIsoItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/IPIsoItem.hpp"

#define TUMLET_MEMBERS_PIsoItem(X) \
    TUMLET_MEMBERS_IPIsoItem(X)

namespace utilities::pObjectLibrary::amf::decoration::isoItem {

// Its key, "IPIsoItem", is the first segment of the dotted keys built by the interactive item
// classes, so changing it changes theirs too.
class PIsoItem : public ::utilities::pObjectLibrary::amf::DecoratingProperty, public virtual ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::IPIsoItem {
    TUMLET_RECORD(PIsoItem, ::utilities::pObjectLibrary::amf::DecoratingProperty, ::utilities::pObjectLibrary::interfaces::amf::decoration::isoItem::IPIsoItem, "com.pomarly.utilities.pObjectLibrary.amf.decoration.isoItem", TUMLET_MEMBERS_PIsoItem)
    std::string getDictionaryKey() const { return "IPIsoItem"; }
};

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem
