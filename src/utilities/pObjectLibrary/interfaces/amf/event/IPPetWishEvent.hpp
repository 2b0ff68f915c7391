/*
 * Event interface that adds one text field, action, to what IPEvent declares.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


#define TUMLET_MEMBERS_IPPetWishEvent(X) \
    X(FIELD, TEXT, action, Action)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// Virtual inheritance keeps a single IPEvent subobject when an implementation reaches it by more
// than one path.
class IPPetWishEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPPetWishEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPPetWishEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
