/*
 * Declares an event that carries an icon as text and gives handlers a typed view of its target
 * when that target is an IPSystemMessage.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::transportHttpService {
// A forward declaration is enough because the class is only named inside a shared_ptr return type;
// code that dereferences the result needs the full header.
class IPSystemMessage;
}

#define TUMLET_MEMBERS_IPSystemMessageEvent(X) \
    X(FIELD, TEXT, icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPSystemMessageEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPSystemMessageEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPSystemMessageEvent)
    // The target as IPSystemMessage; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
