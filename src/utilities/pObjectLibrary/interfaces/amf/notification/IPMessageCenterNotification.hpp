/*
 * Notification type for the message center that leaves the IPNotification field set unchanged.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"


// The list stays empty because the text is already covered by the base's message entry; a second
// one here would duplicate it.
#define TUMLET_MEMBERS_IPMessageCenterNotification(X)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

class IPMessageCenterNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_INTERFACE(IPMessageCenterNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPMessageCenterNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
