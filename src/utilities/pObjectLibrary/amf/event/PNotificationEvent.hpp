/*
 * Defines an event record whose target can be read as an IPNotification: the record macro provides
 * the members, and one handwritten method provides the typed view.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPNotificationEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"

#define TUMLET_MEMBERS_PNotificationEvent(X) \
    TUMLET_MEMBERS_IPNotificationEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PNotificationEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent {
    TUMLET_RECORD(PNotificationEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PNotificationEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification> targetCasted() const;
};

// Delegates the conversion to objectPointerCast, so what happens with a target of another type is
// decided there. Code that handles events of several kinds should pick the event class first and
// then call this.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification> PNotificationEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
