/*
 * Defines a Christmas tree decoration record, a PModel with the members of IPChristmasTreeItem
 * added.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPChristmasTreeItem.hpp"

// The list is kept under this class's own macro name, so a field meant only for the concrete
// record can be appended here without touching the interface or the other decoration items.
#define TUMLET_MEMBERS_PChristmasTreeItem(X) \
    TUMLET_MEMBERS_IPChristmasTreeItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

class PChristmasTreeItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPChristmasTreeItem {
    TUMLET_RECORD(PChristmasTreeItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPChristmasTreeItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PChristmasTreeItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
