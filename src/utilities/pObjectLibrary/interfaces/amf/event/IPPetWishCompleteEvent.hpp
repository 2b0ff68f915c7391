/*
 * Gives the completion of a pet wish its own event type below IPEvent, adding no members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


#define TUMLET_MEMBERS_IPPetWishCompleteEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// It derives from IPEvent and not from IPPetEvent, so a handler for IPPetEvent does not receive it
// by type.
class IPPetWishCompleteEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPPetWishCompleteEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPPetWishCompleteEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
