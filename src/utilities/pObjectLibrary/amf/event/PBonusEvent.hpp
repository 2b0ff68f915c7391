/*
 * Defines an event record that extends PEvent with the members listed by its interface and adds no
 * code of its own.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPBonusEvent.hpp"

#define TUMLET_MEMBERS_PBonusEvent(X) \
    TUMLET_MEMBERS_IPBonusEvent(X)

namespace utilities::pObjectLibrary::amf::event {

// Virtual inheritance keeps one IPBonusEvent subobject even if a further subclass names the
// interface again.
class PBonusEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPBonusEvent {
    TUMLET_RECORD(PBonusEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPBonusEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PBonusEvent)
};

}  // namespace utilities::pObjectLibrary::amf::event
