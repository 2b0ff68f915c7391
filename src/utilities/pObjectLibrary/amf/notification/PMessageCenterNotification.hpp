/*
 * Extends PNotification with the IPMessageCenterNotification member list, leaving the shared
 * notification behaviour, such as the message accessors, in the base.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPMessageCenterNotification.hpp"

#define TUMLET_MEMBERS_PMessageCenterNotification(X) \
    TUMLET_MEMBERS_IPMessageCenterNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

class PMessageCenterNotification : public ::utilities::pObjectLibrary::amf::notification::PNotification, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPMessageCenterNotification {
    // PNotification is named as the parent here, not PObject, so the record follows the real
    // chain: this class, then PNotification, then PObject.
    TUMLET_RECORD(PMessageCenterNotification, ::utilities::pObjectLibrary::amf::notification::PNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPMessageCenterNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PMessageCenterNotification)
};

}  // namespace utilities::pObjectLibrary::amf::notification
