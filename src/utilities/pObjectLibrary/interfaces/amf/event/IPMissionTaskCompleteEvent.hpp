/*
 * Reports on a mission subtask by extending IPEvent with two ids and two flags.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


// subtaskId and userSubtaskId are both INT, so the compiler will not catch a swap. complete and
// triggered are independent BOOL members, which leaves four combinations for a handler to
// consider.
#define TUMLET_MEMBERS_IPMissionTaskCompleteEvent(X) \
    X(FIELD, INT, subtaskId, SubtaskId) \
    X(FIELD, INT, userSubtaskId, UserSubtaskId) \
    X(FIELD, BOOL, complete, Complete) \
    X(FIELD, BOOL, triggered, Triggered)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPMissionTaskCompleteEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPMissionTaskCompleteEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPMissionTaskCompleteEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
