/*
 * Groups the notifications of one party, from countdown and start through five numbered events to
 * the end, together with the invitees.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::notification {
// The forward declaration suffices for the REF entries; a user who reads a stage's message or
// times must include the full header.
class IPPartyNotification;
}

// Each stage is a named slot and not a list element, so a sixth event would need its own entry.
// The entries run from endNow back through event5 to event1, then startNow and countDown; this is
// not the order of the party. invitees is a single TEXT, not a list.
#define TUMLET_MEMBERS_IPPartyRightNow(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), endNow, EndNow) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), event5, Event5) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), event4, Event4) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), event3, Event3) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), event2, Event2) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), event1, Event1) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), startNow, StartNow) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification), countDown, CountDown) \
    X(FIELD, TEXT, invitees, Invitees)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

class IPPartyRightNow : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPPartyRightNow, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPPartyRightNow)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
