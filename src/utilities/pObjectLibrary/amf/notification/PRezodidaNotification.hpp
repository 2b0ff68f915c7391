/*
 * Specialises PNotification with the member list of IPRezodidaNotification, using the record macro
 * as the complete class body.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPRezodidaNotification.hpp"

// An empty interface list would still be valid here: the class would then differ from
// PNotification only by its type and its record.
#define TUMLET_MEMBERS_PRezodidaNotification(X) \
    TUMLET_MEMBERS_IPRezodidaNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

class PRezodidaNotification : public ::utilities::pObjectLibrary::amf::notification::PNotification, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPRezodidaNotification {
    TUMLET_RECORD(PRezodidaNotification, ::utilities::pObjectLibrary::amf::notification::PNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPRezodidaNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PRezodidaNotification)
};

}  // namespace utilities::pObjectLibrary::amf::notification
