/*
 * Defines an event record holding the members of the prize award interface on top of those
 * inherited from PEvent.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionPrizeAwardEvent.hpp"

#define TUMLET_MEMBERS_PMissionPrizeAwardEvent(X) \
    TUMLET_MEMBERS_IPMissionPrizeAwardEvent(X)

namespace utilities::pObjectLibrary::amf::event {

// Derives straight from PEvent, so code that tests for PMissionEvent does not match this class;
// handle the two types separately.
class PMissionPrizeAwardEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionPrizeAwardEvent {
    TUMLET_RECORD(PMissionPrizeAwardEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPMissionPrizeAwardEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PMissionPrizeAwardEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
