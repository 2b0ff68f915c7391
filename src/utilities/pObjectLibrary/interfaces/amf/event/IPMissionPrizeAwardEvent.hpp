/*
 * Extends IPEvent with the details of an awarded prize: its name, type id, value, icon address and
 * a hidden marker.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


// isHidden is TEXT and not BOOL, so its content has to be compared; a test for non-empty text
// would also accept a string such as "false".
#define TUMLET_MEMBERS_IPMissionPrizeAwardEvent(X) \
    X(FIELD, TEXT, prizeName, PrizeName) \
    X(FIELD, INT, prizeTypeId, PrizeTypeId) \
    X(FIELD, INT, value, Value) \
    X(FIELD, TEXT, isHidden, IsHidden) \
    X(FIELD, TEXT, iconURL, IconURL)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPMissionPrizeAwardEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPMissionPrizeAwardEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPMissionPrizeAwardEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
