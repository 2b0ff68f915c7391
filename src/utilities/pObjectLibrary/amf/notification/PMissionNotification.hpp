/*
 * Adds the members of IPMissionNotification to PNotification in a reflected class with no
 * handwritten methods.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPMissionNotification.hpp"

#define TUMLET_MEMBERS_PMissionNotification(X) \
    TUMLET_MEMBERS_IPMissionNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

// Deriving from PNotification lets code holding a pointer to that base work with this class too,
// so changes to the base's members affect it as well.
class PMissionNotification : public ::utilities::pObjectLibrary::amf::notification::PNotification, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPMissionNotification {
    TUMLET_RECORD(PMissionNotification, ::utilities::pObjectLibrary::amf::notification::PNotification, ::utilities::pObjectLibrary::interfaces::amf::notification::IPMissionNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PMissionNotification)
};

}  // namespace utilities::pObjectLibrary::amf::notification
