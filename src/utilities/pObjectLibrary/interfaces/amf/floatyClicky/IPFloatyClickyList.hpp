/*
 * Container interface for floaty clickies that lists no members beyond those of IPContainer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


#define TUMLET_MEMBERS_IPFloatyClickyList(X)

namespace utilities::pObjectLibrary::interfaces::amf::floatyClicky {

// Being an IPContainer, it can be passed wherever a general container is expected, and its own
// type still tells it apart.
class IPFloatyClickyList : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPFloatyClickyList, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.floatyClicky", TUMLET_MEMBERS_IPFloatyClickyList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::floatyClicky
