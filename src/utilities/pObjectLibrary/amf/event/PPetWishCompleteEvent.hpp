/*
 * Defines an event record for a completed pet wish, made of PEvent plus the members its interface
 * lists.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetWishCompleteEvent.hpp"

#define TUMLET_MEMBERS_PPetWishCompleteEvent(X) \
    TUMLET_MEMBERS_IPPetWishCompleteEvent(X)

namespace utilities::pObjectLibrary::amf::event {

// Unrelated to PPetWishEvent except through PEvent, so a handler for one does not receive the
// other by base class conversion.
class PPetWishCompleteEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPPetWishCompleteEvent {
    TUMLET_RECORD(PPetWishCompleteEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPPetWishCompleteEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PPetWishCompleteEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
