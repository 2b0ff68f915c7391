/*
 * Forms the base of the event interfaces: a type text plus a target that can be any IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// ADDED, REMOVED and UPDATED are GET entries, set apart from the FIELD members type and target,
// and each uses one spelling for both name forms.
#define TUMLET_MEMBERS_IPEvent(X) \
    X(FIELD, TEXT, type, Type) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::IPObject), target, Target) \
    X(GET, TEXT, ADDED, ADDED) \
    X(GET, TEXT, REMOVED, REMOVED) \
    X(GET, TEXT, UPDATED, UPDATED)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPEvent, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
