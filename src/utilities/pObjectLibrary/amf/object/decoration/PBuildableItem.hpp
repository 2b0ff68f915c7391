/*
 * Defines a buildable decoration record that extends PModel with the members of IPBuildableItem.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPBuildableItem.hpp"

#define TUMLET_MEMBERS_PBuildableItem(X) \
    TUMLET_MEMBERS_IPBuildableItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

// Deriving from PModel makes the item usable wherever an IPModel is expected, while the macro list
// names only what the decoration interface contributes; the inherited model members stay with
// PModel.
class PBuildableItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPBuildableItem {
    TUMLET_RECORD(PBuildableItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPBuildableItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PBuildableItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
