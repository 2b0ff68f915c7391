/*
 * Declares an interface on IPObject for a system message made of a title, a message text and an
 * icon. The icon is a reference to the forward-declared IPIcon interface, so this header alone
 * does not let code reach the icon's members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

#define TUMLET_MEMBERS_IPSystemMessage(X) \
    X(FIELD, TEXT, title, Title) \
    X(FIELD, TEXT, message, Message) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService {

class IPSystemMessage : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPSystemMessage, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.transportHttpService", TUMLET_MEMBERS_IPSystemMessage)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService
