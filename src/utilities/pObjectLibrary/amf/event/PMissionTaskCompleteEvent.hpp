/*
 * Defines an event record for completed mission tasks, with its added members drawn from the
 * interface list and the rest inherited from PEvent.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionTaskCompleteEvent.hpp"

#define TUMLET_MEMBERS_PMissionTaskCompleteEvent(X) \
    TUMLET_MEMBERS_IPMissionTaskCompleteEvent(X)

namespace utilities::pObjectLibrary::amf::event {

// PEvent is the direct base, so a PMissionEvent reference cannot bind to this object through the
// classes shown.
class PMissionTaskCompleteEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionTaskCompleteEvent {
    TUMLET_RECORD(PMissionTaskCompleteEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionTaskCompleteEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PMissionTaskCompleteEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
