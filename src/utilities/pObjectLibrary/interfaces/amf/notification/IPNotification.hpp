/*
 * Base interface of the notifications: an owner seen as an IPUser, a message, a topic and a legacy
 * payload text.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPUser;
}

// The entries use three kinds, GET, PROP and FIELD. The kind is handed to X with the type and
// names, so switching it can change which accessors result.
#define TUMLET_MEMBERS_IPNotification(X) \
    X(GET, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser), ownerAsPUser, OwnerAsPUser) \
    X(PROP, TEXT, message, Message) \
    X(FIELD, TEXT, topic, Topic) \
    X(FIELD, TEXT, legacyPayload, LegacyPayload)

namespace utilities::pObjectLibrary::interfaces::amf::notification {

class IPNotification : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPNotification, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.notification", TUMLET_MEMBERS_IPNotification)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::notification
