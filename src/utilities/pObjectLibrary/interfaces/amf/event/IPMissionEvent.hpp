/*
 * Gives mission events their own type below IPEvent, adding no members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


#define TUMLET_MEMBERS_IPMissionEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// There is no targetCasted here, so a handler that needs more than IPObject has to convert the
// target itself.
class IPMissionEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPMissionEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPMissionEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
