/*
 * Notification type for friends that lists no fields beyond those of IPNotification.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"


#define TUMLET_MEMBERS_IPFriendNotification(X)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

// Message, topic and owner come from the base, so a handler written for IPNotification can process
// it without knowing this type.
class IPFriendNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_INTERFACE(IPFriendNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPFriendNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
