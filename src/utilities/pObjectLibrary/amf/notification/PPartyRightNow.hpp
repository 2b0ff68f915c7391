/*
 * Declares a reflected class for IPPartyRightNow that sits directly on PObject, beside the
 * notification classes but outside their hierarchy.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPPartyRightNow.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPPartyNotification.hpp"

#define TUMLET_MEMBERS_PPartyRightNow(X) \
    TUMLET_MEMBERS_IPPartyRightNow(X)

namespace utilities::pObjectLibrary::amf::notification {

// Since PNotification is not a parent, the owner and message accessors defined there are not
// available through this class.
class PPartyRightNow : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyRightNow {
    TUMLET_RECORD(PPartyRightNow, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::notification::IPPartyRightNow, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PPartyRightNow)
};

}  // namespace utilities::pObjectLibrary::amf::notification
