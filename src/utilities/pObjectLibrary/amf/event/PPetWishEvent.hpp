/*
 * Defines an event record for a pet wish, with no handwritten code beyond the macro that expands
 * its interface's member list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetWishEvent.hpp"

// The macro name carries the class name, which keeps member lists distinct when several record
// headers are included together.
#define TUMLET_MEMBERS_PPetWishEvent(X) \
    TUMLET_MEMBERS_IPPetWishEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PPetWishEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPPetWishEvent {
    TUMLET_RECORD(PPetWishEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPPetWishEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PPetWishEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
