/*
 * Models a decoration that is built in stages, holding its current state beside its maximum.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// The two values are separate INT entries, and the list itself declares no bound between them, so
// the relation rests with the implementing class and its callers.
#define TUMLET_MEMBERS_IPBuildableItem(X) \
    X(FIELD, INT, maxState, MaxState) \
    X(FIELD, INT, currentState, CurrentState)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPBuildableItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPBuildableItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPBuildableItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
