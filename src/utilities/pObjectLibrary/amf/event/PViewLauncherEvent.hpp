/*
 * Defines an event record that adds the members of the view launcher interface to PEvent, with no
 * typed target accessor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"

#define TUMLET_MEMBERS_PViewLauncherEvent(X) \
    TUMLET_MEMBERS_IPViewLauncherEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PViewLauncherEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent {
    // The second argument must name the same base as the class header; change both together if the
    // parent ever moves.
    TUMLET_RECORD(PViewLauncherEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PViewLauncherEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
