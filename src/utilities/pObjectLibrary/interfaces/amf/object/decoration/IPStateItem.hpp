/*
 * Gives a decoration a single integer state, for items that need no more than one.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// IPBuildableItem has currentState and maxState instead; it is a sibling type, so its state is not
// reachable through this interface.
#define TUMLET_MEMBERS_IPStateItem(X) \
    X(FIELD, INT, state, State)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPStateItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPStateItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPStateItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
