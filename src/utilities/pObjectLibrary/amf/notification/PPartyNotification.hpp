/*
 * Declares a reflected class that builds on PNotification and takes its additional members from
 * the IPPartyNotification list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPPartyNotification.hpp"

#define TUMLET_MEMBERS_PPartyNotification(X) \
    TUMLET_MEMBERS_IPPartyNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

class PPartyNotification : public ::utilities::pObjectLibrary::amf::notification::PNotification, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification {
    // When this class is renamed, the record name, the list macro and the registration in the
    // package's registerClasses all have to follow.
    TUMLET_RECORD(PPartyNotification, ::utilities::pObjectLibrary::amf::notification::PNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PPartyNotification)
};

}  // namespace utilities::pObjectLibrary::amf::notification
