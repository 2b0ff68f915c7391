/*
 * Specialises IPEvent for notifications by offering the event's target as an IPNotification, with
 * no further members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::notification {
// The forward declaration is enough for the shared_ptr return type. An implementation that casts
// the target dynamically needs the full definition of the class.
class IPNotification;
}

#define TUMLET_MEMBERS_IPNotificationEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPNotificationEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPNotificationEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPNotificationEvent)
    // The target as IPNotification; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
