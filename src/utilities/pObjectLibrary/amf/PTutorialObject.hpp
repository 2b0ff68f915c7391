/*
 * Defines a PObject record whose member list is borrowed whole from the IPTutorialObject
 * interface.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPTutorialObject.hpp"

#define TUMLET_MEMBERS_PTutorialObject(X) \
    TUMLET_MEMBERS_IPTutorialObject(X)

namespace utilities::pObjectLibrary::amf {

// The interface sits in the interfaces namespace itself, not in interfaces::amf, so the qualified
// name must keep that shorter path.
class PTutorialObject : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::IPTutorialObject {
    TUMLET_RECORD(PTutorialObject, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::IPTutorialObject, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_PTutorialObject)
};

}  // namespace utilities::pObjectLibrary::amf
