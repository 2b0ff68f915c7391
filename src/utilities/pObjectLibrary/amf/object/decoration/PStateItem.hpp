/*
 * Defines a decoration record that adds the members of IPStateItem to PModel.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPStateItem.hpp"

#define TUMLET_MEMBERS_PStateItem(X) \
    TUMLET_MEMBERS_IPStateItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

// PModel is an ordinary base and the interface a virtual one, so the interface part is shared if a
// later subclass reaches it virtually by another path too.
class PStateItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPStateItem {
    TUMLET_RECORD(PStateItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPStateItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PStateItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
