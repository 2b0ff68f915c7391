/*
 * Specialises IPEvent for pets by offering the event's target as an IPPet, with no further
 * members.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPEvent.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPPet;
}

#define TUMLET_MEMBERS_IPPetEvent(X)

namespace utilities::pObjectLibrary::interfaces::amf::event {

// The kind of change is not stored here: it comes from the inherited type text, while targetCasted
// gives the pet concerned. The two are read separately.
class IPPetEvent : public virtual ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent {
    TUMLET_INTERFACE(IPPetEvent, ::utilities::pObjectLibrary::interfaces::amf::event::IPEvent, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.event", TUMLET_MEMBERS_IPPetEvent)
    // The target as IPPet; null when it is none.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPPet> targetCasted() const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::event
