/*
 * Declares a reflected PNotification subclass that adds the IPFriendNotification member list to
 * what the base already carries.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPFriendNotification.hpp"

// Only the additions are listed; PNotification's entries come by inheritance, and repeating one
// here would risk a second member hiding the inherited one.
#define TUMLET_MEMBERS_PFriendNotification(X) \
    TUMLET_MEMBERS_IPFriendNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

class PFriendNotification : public ::utilities::pObjectLibrary::amf::notification::PNotification, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPFriendNotification {
    TUMLET_RECORD(PFriendNotification, ::utilities::pObjectLibrary::amf::notification::PNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPFriendNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PFriendNotification)
};

}  // namespace utilities::pObjectLibrary::amf::notification
