/*
 * Defines an event record that delivers a system message: its interface's members extend PEvent,
 * and a typed accessor exposes the target as an IPSystemMessage from the transportHttpService
 * interfaces.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/event/PEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPSystemMessageEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPSystemMessage.hpp"

#define TUMLET_MEMBERS_PSystemMessageEvent(X) \
    TUMLET_MEMBERS_IPSystemMessageEvent(X)

namespace utilities::pObjectLibrary::amf::event {

class PSystemMessageEvent : public ::utilities::pObjectLibrary::amf::event::PEvent, public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPSystemMessageEvent {
    TUMLET_RECORD(PSystemMessageEvent, ::utilities::pObjectLibrary::amf::event::PEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPSystemMessageEvent, "com.pomarly.utilities.pObjectLibrary.amf.event", TUMLET_MEMBERS_PSystemMessageEvent)
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage> targetCasted() const;
};

// Defined after the class so the body sees the complete record, including what the macro
// generates. It must stay inline while it lives in a header, otherwise two source files that
// include it would clash at link time.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage> PSystemMessageEvent::targetCasted() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPSystemMessage>(target_);
}

}  // namespace utilities::pObjectLibrary::amf::event
