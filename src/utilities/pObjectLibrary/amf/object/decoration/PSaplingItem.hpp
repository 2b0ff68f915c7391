/*
 * Defines a sapling decoration record on top of PModel, with its members taken from IPSaplingItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPSaplingItem.hpp"

#define TUMLET_MEMBERS_PSaplingItem(X) \
    TUMLET_MEMBERS_IPSaplingItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

// PSeedlingItem is a separate class with its own interface, so a sapling cannot be cast to a
// seedling; moving from one to the other means creating a new object.
class PSaplingItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPSaplingItem {
    TUMLET_RECORD(PSaplingItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPSaplingItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PSaplingItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
