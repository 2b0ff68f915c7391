/*
 * Defines an event record that extends PEvent with the members its interface lists, leaving all
 * behaviour to the record macro and the base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionEvent.hpp"

#define TUMLET_MEMBERS_PMissionEvent(X) \
    TUMLET_MEMBERS_IPMissionEvent(X)

namespace utilities::pObjectLibrary::amf::event {

// The prize award and task complete events are siblings of this class, not subclasses.
class PMissionEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionEvent {
    TUMLET_RECORD(PMissionEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PMissionEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
