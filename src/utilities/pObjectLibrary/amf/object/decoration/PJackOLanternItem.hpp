/*
 * Defines a jack-o'-lantern decoration record that adds the members of IPJackOLanternItem to
 * PModel.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/decoration/IPJackOLanternItem.hpp"

#define TUMLET_MEMBERS_PJackOLanternItem(X) \
    TUMLET_MEMBERS_IPJackOLanternItem(X)

namespace utilities::pObjectLibrary::amf::object::decoration {

// It is a sibling of the other decoration items and not a special case of one, so code that
// handles PStateItem or PBuildableItem does not accept it through inheritance.
class PJackOLanternItem : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPJackOLanternItem {
    TUMLET_RECORD(PJackOLanternItem, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::decoration::IPJackOLanternItem, "com.pomarly.utilities.pObjectLibrary.amf.object.decoration", TUMLET_MEMBERS_PJackOLanternItem)
};

}  // namespace utilities::pObjectLibrary::amf::object::decoration
