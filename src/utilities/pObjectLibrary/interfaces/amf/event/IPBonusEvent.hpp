/*
 * Extends IPEvent with a bonus type and its value, both as text.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"


// value is TEXT here but INT in IPMissionPrizeAwardEvent, so code handling both events cannot
// treat them alike; this one must be parsed before arithmetic.
#define TUMLET_MEMBERS_IPBonusEvent(X) \
    X(FIELD_GET, TEXT, bonusType, BonusType) \
    X(FIELD_GET, TEXT, value, Value)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPBonusEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPBonusEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPBonusEvent)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
