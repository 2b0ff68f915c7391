/*
 * Specialises IPEvent for configuration objects by offering the event's target as an IPConfig.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf {
class IPConfig;
}

#define TUMLET_MEMBERS_IPConfigEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// The inherited target is typed as IPObject, so it can hold other kinds; callers must check the
// targetCasted result before using it. A caller also needs the full IPConfig definition to reach
// its members.
class IPConfigEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPConfigEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPConfigEvent)
    // The target as IPConfig; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPConfig> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
