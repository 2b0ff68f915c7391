/*
 * Notification type for missions, told apart from other notifications by class alone.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"


#define TUMLET_MEMBERS_IPMissionNotification(X)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

// With a virtual base, a class that combines this with another notification interface still has
// one IPNotification part and one message.
class IPMissionNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_INTERFACE(IPMissionNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPMissionNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
