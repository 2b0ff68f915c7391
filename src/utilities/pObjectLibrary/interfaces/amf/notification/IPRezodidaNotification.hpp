/*
 * Notification type for rezodida that lists nothing beyond the IPNotification fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"


#define TUMLET_MEMBERS_IPRezodidaNotification(X)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

// It derives from the common notification and not from another specific one, so checks for friend
// or mission types do not match it.
class IPRezodidaNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_INTERFACE(IPRezodidaNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPRezodidaNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
