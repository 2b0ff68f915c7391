/*
 * Holds a sapling decoration as three integers, one for each section from top to bottom.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// The list expands in the order written, top then trunk then bottom, so inserting an entry in
// between shifts the later ones for any expansion that depends on position.
#define TUMLET_MEMBERS_IPSaplingItem(X) \
    X(FIELD, INT, top, Top) \
    X(FIELD, INT, trunk, Trunk) \
    X(FIELD, INT, bottom, Bottom)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPSaplingItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPSaplingItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPSaplingItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
