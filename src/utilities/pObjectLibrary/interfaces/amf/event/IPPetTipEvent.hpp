/*
 * Specialises IPEvent for pet tips by offering the event's target as an IPPetTip.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces {
// IPPetTip belongs to the interfaces namespace and not to amf, unlike the targets of the other
// events; the declaration must stay in this scope to match targetCasted.
class IPPetTip;
}

#define TUMLET_MEMBERS_IPPetTipEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

class IPPetTipEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPPetTipEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPPetTipEvent)
    // The target as IPPetTip; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPPetTip> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
