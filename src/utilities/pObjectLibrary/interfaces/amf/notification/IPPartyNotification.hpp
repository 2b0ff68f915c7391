/*
 * Notification for a party that adds start, end and now to the common notification fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"


// The three entries are TEXT, not dates or numbers, so they need parsing before any comparison of
// times.
#define TUMLET_MEMBERS_IPPartyNotification(X) \
    X(FIELD, TEXT, end, End) \
    X(FIELD, TEXT, start, Start) \
    X(FIELD, TEXT, now, Now)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

class IPPartyNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_INTERFACE(IPPartyNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPPartyNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
