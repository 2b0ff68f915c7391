/*
 * Defines the base record of the event classes, combining PObject with the event interface's
 * members and supplying three fixed text constants through getters that subclasses inherit.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

#define TUMLET_MEMBERS_PEvent(X) \
    TUMLET_MEMBERS_IPEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PEvent : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_RECORD(PEvent, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PEvent)
};

// These out-of-class definitions compile because TUMLET_RECORD declares matching getters from the
// member list; renaming a constant there breaks them. Each call builds a new Text.
inline ::platform::reflect::Text PEvent::getADDED() const { return std::string("add"); }
inline ::platform::reflect::Text PEvent::getREMOVED() const { return std::string("remove"); }
inline ::platform::reflect::Text PEvent::getUPDATED() const { return std::string("update"); }

}  // namespace utilities::pObjectLibrary::amf::event
